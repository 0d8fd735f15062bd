package com.brenlo.ads;

public interface BannerAdListener {
  void onAdLoaded();

  void onAdError(int errorcode, String errormsg);

  void onAdClick();

  void onAdShow();
}
