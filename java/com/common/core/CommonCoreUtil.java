package com.common.core;

import com.vornalab.engine.StandInLog;

/** Desktop stand-in of the Android layer's utility class: sharing and memory, recorded. */
public final class CommonCoreUtil {
  private CommonCoreUtil() {}

  public static void startShareFB(String title, String text, String param) {
    StandInLog.record("CommonCoreUtil.startShareFB", title, text, param);
  }

  public static void startShareMessenger(String title, String text, String param) {
    StandInLog.record("CommonCoreUtil.startShareMessenger", title, text, param);
  }

  public static float getMemory() {
    StandInLog.record("CommonCoreUtil.getMemory");
    return 0f;
  }
}
