package com.brenlo.ads.simple;

import android.app.Activity;
import com.brenlo.ads.PelmoSDKInitListener;
import com.vornalab.engine.StandInLog;

/** Desktop stand-in of the ad SDK's simplified API: calls are recorded; no ad is ever loaded. */
public final class Simpleton {
  private Simpleton() {}

  public static void init(Activity activity, String appkey, String appsecret, PelmoSDKInitListener initListener) {
    StandInLog.record("Simpleton.init", appkey, appsecret);
  }

  public static void pelmoSDKELog(String message) {
    StandInLog.record("Simpleton.pelmoSDKELog", message);
  }

  public static void setSimpletonListener(SimpletonListener listener) {
    StandInLog.record("Simpleton.setSimpletonListener");
  }

  public static void initBannerAd(String id) {
    StandInLog.record("Simpleton.initBannerAd", id);
  }

  public static void initInterstitialAd(String id) {
    StandInLog.record("Simpleton.initInterstitialAd", id);
  }

  public static void initRewardedVideoAd(String id) {
    StandInLog.record("Simpleton.initRewardedVideoAd", id);
  }

  public static void initFloatVideoAd(String id) {
    StandInLog.record("Simpleton.initFloatVideoAd", id);
  }

  public static void showBannerAd(String id, String scene) {
    StandInLog.record("Simpleton.showBannerAd", id, scene);
  }

  public static void showInterstitialAd(String id, String scene) {
    StandInLog.record("Simpleton.showInterstitialAd", id, scene);
  }

  public static void showVideoAd(String id, String scene) {
    StandInLog.record("Simpleton.showVideoAd", id, scene);
  }

  public static void showFloatVideoAd(String id, String scene) {
    StandInLog.record("Simpleton.showFloatVideoAd", id, scene);
  }

  public static void hideBannerAd(String id) {
    StandInLog.record("Simpleton.hideBannerAd", id);
  }

  public static void hideFloatVideoAd(String id) {
    StandInLog.record("Simpleton.hideFloatVideoAd", id);
  }

  public static boolean isLoaded(String id) {
    StandInLog.record("Simpleton.isLoaded", id);
    return false;
  }
}
