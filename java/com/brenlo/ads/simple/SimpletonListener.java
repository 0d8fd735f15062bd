package com.brenlo.ads.simple;

public interface SimpletonListener {
  void onAdLoadSucceed(String adType, String id);

  void onAdShown(String adType, String id);

  void onAdClicked(String adType, String id);

  void onVideoCompleteRewarded(String id);

  void onAdLoadError(String adType, String errorMessage);

  void onAdClosed(String adType, String id);
}
