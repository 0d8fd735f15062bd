package com.brenlo.ads;

import com.vornalab.engine.StandInLog;

/** Desktop stand-in of an interstitial: it records what it is asked. */
public class PelmoInterstitialAd {
  private final String placementId;

  public PelmoInterstitialAd(String placementId) {
    this.placementId = placementId;
    StandInLog.record("PelmoInterstitialAd.<init>", placementId);
  }

  public void setAdListener(InterstitialAdListener listener) {
    StandInLog.record("PelmoInterstitialAd.setAdListener", placementId);
  }

  public void load() {
    StandInLog.record("PelmoInterstitialAd.load", placementId);
  }

  public void show() {
    StandInLog.record("PelmoInterstitialAd.show", placementId);
  }
}
