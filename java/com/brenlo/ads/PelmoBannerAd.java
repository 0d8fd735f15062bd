package com.brenlo.ads;

import com.vornalab.engine.StandInLog;

/** Desktop stand-in of a banner: it records what it is asked. */
public class PelmoBannerAd {
  private final String placementId;

  public PelmoBannerAd(String placementId) {
    this.placementId = placementId;
    StandInLog.record("PelmoBannerAd.<init>", placementId);
  }

  public void setAdListener(BannerAdListener listener) {
    StandInLog.record("PelmoBannerAd.setAdListener", placementId);
  }

  public void load() {
    StandInLog.record("PelmoBannerAd.load", placementId);
  }

  public void show() {
    StandInLog.record("PelmoBannerAd.show", placementId);
  }
}
