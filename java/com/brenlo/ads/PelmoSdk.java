package com.brenlo.ads;

import android.app.Activity;
import com.vornalab.engine.StandInLog;

/** Desktop stand-in of the ad SDK's start-up. */
public final class PelmoSdk {
  private PelmoSdk() {}

  public static void init(Activity activity, String appkey, String appsecret, String appchannel) {
    StandInLog.record("PelmoSdk.init", appkey, appsecret, appchannel);
  }
}
