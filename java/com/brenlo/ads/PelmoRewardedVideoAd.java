package com.brenlo.ads;

import com.vornalab.engine.AdSdkStandIn;
import com.vornalab.engine.StandInLog;

/** Desktop stand-in of the rewarded video: one per process, whatever placement later calls name. */
public class PelmoRewardedVideoAd {
  private static PelmoRewardedVideoAd instance;
  private final String placementId;
  private volatile RewardedVideoAdListener listener;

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
    this.listener = listener;
  }

  public void load() {
    StandInLog.record("PelmoRewardedVideoAd.load", placementId);
    RewardedVideoAdListener l = listener;
    if (l != null) AdSdkStandIn.report(l::onAdLoaded);
  }

  public boolean show() {
    StandInLog.record("PelmoRewardedVideoAd.show", placementId);
    RewardedVideoAdListener l = listener;
    String outcome = AdSdkStandIn.showOutcome();
    if (l == null) return false;
    if (outcome.equals("failed")) {
      AdSdkStandIn.report(() -> l.onAdError(3, "no fill"));
      return false;
    }
    AdSdkStandIn.report(l::onAdShow);
    AdSdkStandIn.report(l::onVideoPlayStart);
    if (outcome.equals("finished")) AdSdkStandIn.report(l::onVideoReward);
    AdSdkStandIn.report(l::onAdClose);
    return true;
  }
}
