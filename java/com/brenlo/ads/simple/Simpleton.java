package com.brenlo.ads.simple;

import android.app.Activity;
import com.brenlo.ads.PelmoSDKInitListener;
import com.vornalab.engine.AdSdkStandIn;
import com.vornalab.engine.StandInLog;
import java.util.Map;
import java.util.concurrent.ConcurrentHashMap;

/**
 * Desktop stand-in of the ad SDK's simplified API: calls are recorded; an announced placement is
 * loaded at once, and everything is reported under its kind's ad type ("banner", "interest",
 * "reward", "float"). A show of a placement never announced fails.
 */
public final class Simpleton {
  private static final Map<String, String> loaded = new ConcurrentHashMap<>();
  private static volatile SimpletonListener listener;

  private Simpleton() {}

  public static void init(Activity activity, String appkey, String appsecret, PelmoSDKInitListener initListener) {
    StandInLog.record("Simpleton.init", appkey, StandInLog.secret(appsecret));
    if (appsecret == null || appsecret.isEmpty()) {
      AdSdkStandIn.report(() -> initListener.onInitFailed("no app secret"));
    } else {
      AdSdkStandIn.report(initListener::onInitSuccess);
    }
  }

  public static void pelmoSDKELog(String message) {
    StandInLog.record("Simpleton.pelmoSDKELog", message);
  }

  public static void setSimpletonListener(SimpletonListener l) {
    StandInLog.record("Simpleton.setSimpletonListener");
    listener = l;
    AdSdkStandIn.useSimpletonListener(l);
  }

  public static void initBannerAd(String id) {
    StandInLog.record("Simpleton.initBannerAd", id);
    announce("banner", id);
  }

  public static void initInterstitialAd(String id) {
    StandInLog.record("Simpleton.initInterstitialAd", id);
    announce("interest", id);
  }

  public static void initRewardedVideoAd(String id) {
    StandInLog.record("Simpleton.initRewardedVideoAd", id);
    announce("reward", id);
  }

  public static void initFloatVideoAd(String id) {
    StandInLog.record("Simpleton.initFloatVideoAd", id);
    announce("float", id);
  }

  public static void showBannerAd(String id, String scene) {
    StandInLog.record("Simpleton.showBannerAd", id, scene);
    show("banner", id, false);
  }

  public static void showInterstitialAd(String id, String scene) {
    StandInLog.record("Simpleton.showInterstitialAd", id, scene);
    show("interest", id, true);
  }

  public static void showVideoAd(String id, String scene) {
    StandInLog.record("Simpleton.showVideoAd", id, scene);
    show("reward", id, true);
  }

  public static void showFloatVideoAd(String id, String scene) {
    StandInLog.record("Simpleton.showFloatVideoAd", id, scene);
    show("float", id, true);
  }

  public static void hideBannerAd(String id) {
    StandInLog.record("Simpleton.hideBannerAd", id);
  }

  public static void hideFloatVideoAd(String id) {
    StandInLog.record("Simpleton.hideFloatVideoAd", id);
  }

  public static boolean isLoaded(String id) {
    StandInLog.record("Simpleton.isLoaded", id);
    return loaded.containsKey(id);
  }

  private static void announce(String adType, String id) {
    loaded.put(id, adType);
    SimpletonListener l = listener;
    if (l != null) AdSdkStandIn.report(() -> l.onAdLoadSucceed(adType, id));
  }

  // An ad that closes reports shown, the reward when it was watched to the end, then closed.
  private static void show(String adType, String id, boolean closes) {
    SimpletonListener l = listener;
    if (l == null) return;
    String outcome = AdSdkStandIn.showOutcome();
    if (outcome.equals("failed") || !loaded.containsKey(id)) {
      AdSdkStandIn.report(() -> l.onAdLoadError(adType, "no fill"));
      return;
    }
    AdSdkStandIn.report(() -> l.onAdShown(adType, id));
    if (!closes) return;
    if (adType.equals("reward") && outcome.equals("finished")) {
      AdSdkStandIn.report(() -> l.onVideoCompleteRewarded(id));
    }
    AdSdkStandIn.report(() -> l.onAdClosed(adType, id));
  }
}
