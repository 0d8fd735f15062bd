package com.brenlo.ads;

public interface InterstitialAdListener {
  void onAdLoaded();

  void onAdError(int errorcode, String errormsg);

  void onAdClick();

  void onAdShow();

  void onAdClose();
}
