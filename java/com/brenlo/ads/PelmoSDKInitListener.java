package com.brenlo.ads;

public interface PelmoSDKInitListener {
  void onInitSuccess();

  void onInitFailed(String message);
}
