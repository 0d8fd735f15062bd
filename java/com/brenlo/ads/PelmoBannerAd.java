package com.brenlo.ads;

import com.vornalab.engine.AdSdkStandIn;
import com.vornalab.engine.StandInLog;

/** Desktop stand-in of a banner: it records what it is asked and reports to its listener. */
public class PelmoBannerAd {
  private final String placementId;
  private volatile BannerAdListener listener;

  public PelmoBannerAd(String placementId) {
    this.placementId = placementId;
    StandInLog.record("PelmoBannerAd.<init>", placementId);
  }

  public void setAdListener(BannerAdListener listener) {
    StandInLog.record("PelmoBannerAd.setAdListener", placementId);
    this.listener = listener;
  }

  public void load() {
    StandInLog.record("PelmoBannerAd.load", placementId);
    BannerAdListener l = listener;
    if (l != null) AdSdkStandIn.report(l::onAdLoaded);
  }

  public void show() {
    StandInLog.record("PelmoBannerAd.show", placementId);
    BannerAdListener l = listener;
    if (l == null) return;
    if (AdSdkStandIn.showOutcome().equals("failed")) {
      AdSdkStandIn.report(() -> l.onAdError(3, "no fill"));
    } else {
      AdSdkStandIn.report(l::onAdShow);
    }
  }
}
