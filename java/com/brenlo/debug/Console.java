package com.brenlo.debug;

/** Desktop stand-in of the ad SDK's log switch. */
public final class Console {
  private Console() {}

  public static boolean LOG_FLAG = false;
}
