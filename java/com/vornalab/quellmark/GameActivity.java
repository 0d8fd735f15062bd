package com.vornalab.quellmark;

import android.app.Activity;
import com.vornalab.engine.StandInLog;

/** Desktop stand-in of the game's activity: it records each call and answers as a fresh install would. */
public class GameActivity extends Activity {
  public void adjustEvent(String token) {
    StandInLog.record("GameActivity.adjustEvent", token);
  }

  public void adjustEventParam(String name, String[] keys, String[] values) {
    StandInLog.record("GameActivity.adjustEventParam", name, keys, values);
  }

  public String GetReloadData() {
    StandInLog.record("GameActivity.GetReloadData");
    return "";
  }

  public boolean SetReloadData(String data) {
    StandInLog.record("GameActivity.SetReloadData", data);
    return true;
  }

  public boolean HasOldApp() {
    StandInLog.record("GameActivity.HasOldApp");
    return false;
  }

  public String[] getAdParam() {
    StandInLog.record("GameActivity.getAdParam");
    return new String[0];
  }

  public boolean getIsAdTest() {
    StandInLog.record("GameActivity.getIsAdTest");
    return false;
  }

  public boolean getIsAdDebug() {
    StandInLog.record("GameActivity.getIsAdDebug");
    return false;
  }

  public boolean getIsUmTest() {
    StandInLog.record("GameActivity.getIsUmTest");
    return false;
  }

  public boolean getIsUmDebug() {
    StandInLog.record("GameActivity.getIsUmDebug");
    return false;
  }

  public boolean isABTestKey(String key, String value) {
    StandInLog.record("GameActivity.isABTestKey", key, value);
    return false;
  }

  public String getABTestValue(String key) {
    StandInLog.record("GameActivity.getABTestValue", key);
    return "";
  }

  public boolean showVibrator(long[] pattern) {
    StandInLog.record("GameActivity.showVibrator", pattern);
    return true;
  }

  public boolean cancelVibrator() {
    StandInLog.record("GameActivity.cancelVibrator");
    return true;
  }
}
