package com.brenlo.ads;

import com.vornalab.engine.StandInLog;

/** Desktop stand-in of an interstitial: it records what it is asked and keeps its listener. */
public class PelmoInterstitialAd {
  private final String placementId;
  private InterstitialAdListener listener;

  public PelmoInterstitialAd(String placementId) {
    this.placementId = placementId;
    StandInLog.record("PelmoInterstitialAd.<init>", placementId);
  }

  public void setAdListener(InterstitialAdListener listener) {
    this.listener = listener;
    StandInLog.record("PelmoInterstitialAd.setAdListener", placementId);
  }

  public InterstitialAdListener listener() {
    return listener;
  }

  public void load() {
    StandInLog.record("PelmoInterstitialAd.load", placementId);
  }

  public void show() {
    StandInLog.record("PelmoInterstitialAd.show", placementId);
  }
}
