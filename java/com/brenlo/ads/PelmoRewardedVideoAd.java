package com.brenlo.ads;

import com.vornalab.engine.StandInLog;

/** Desktop stand-in of the rewarded video: one per process, whatever placement later calls name. */
public class PelmoRewardedVideoAd {
  private static PelmoRewardedVideoAd instance;
  private final String placementId;

  private PelmoRewardedVideoAd(String placementId) {
    this.placementId = placementId;
  }

  public static synchronized PelmoRewardedVideoAd getInstance(String placementId) {
    StandInLog.record("PelmoRewardedVideoAd.getInstance", placementId);
    if (instance == null) instance = new PelmoRewardedVideoAd(placementId);
    return instance;
  }

  public void setAdListener(RewardedVideoAdListener listener) {
    StandInLog.record("PelmoRewardedVideoAd.setAdListener", placementId);
  }

  public void load() {
    StandInLog.record("PelmoRewardedVideoAd.load", placementId);
  }

  public boolean show() {
    StandInLog.record("PelmoRewardedVideoAd.show", placementId);
    return true;
  }
}
