package com.brenlo.ads;

import android.app.Activity;
import com.vornalab.engine.StandInLog;

/** Desktop stand-in of the ad SDK's start-up. The secret is never recorded, only whether one came. */
public final class PelmoSdk {
  private PelmoSdk() {}

  public static void init(Activity activity, String appkey, String appsecret, String appchannel) {
    StandInLog.record("PelmoSdk.init", appkey, StandInLog.secret(appsecret), appchannel);
  }
}
