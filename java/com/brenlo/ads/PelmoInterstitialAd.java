package com.brenlo.ads;

import com.vornalab.engine.AdSdkStandIn;
import com.vornalab.engine.StandInLog;

/** Desktop stand-in of an interstitial: it records what it is asked and reports to its listener. */
public class PelmoInterstitialAd {
  private final String placementId;
  private volatile InterstitialAdListener listener;

  public PelmoInterstitialAd(String placementId) {
    this.placementId = placementId;
    StandInLog.record("PelmoInterstitialAd.<init>", placementId);
  }

  public void setAdListener(InterstitialAdListener listener) {
    StandInLog.record("PelmoInterstitialAd.setAdListener", placementId);
    this.listener = listener;
  }

  public void load() {
    StandInLog.record("PelmoInterstitialAd.load", placementId);
    InterstitialAdListener l = listener;
    if (l != null) AdSdkStandIn.report(l::onAdLoaded);
  }

  public void show() {
    StandInLog.record("PelmoInterstitialAd.show", placementId);
    InterstitialAdListener l = listener;
    if (l == null) return;
    if (AdSdkStandIn.showOutcome().equals("failed")) {
      AdSdkStandIn.report(() -> l.onAdError(3, "no fill"));
      return;
    }
    AdSdkStandIn.report(l::onAdShow);
    AdSdkStandIn.report(l::onAdClose);
  }
}
