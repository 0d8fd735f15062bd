package com.brenlo.ads;

public interface RewardedVideoAdListener {
  void onAdLoaded();

  void onAdError(int errorcode, String errormsg);

  void onVideoReward();

  void onAdClick();

  void onAdShow();

  void onAdClose();

  void onVideoPlayStart();
}
