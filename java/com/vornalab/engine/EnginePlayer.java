package com.vornalab.engine;

import android.app.Activity;
import com.vornalab.quellmark.GameActivity;

/** Desktop stand-in of the engine's Android host: it publishes the activity the game runs in. */
public final class EnginePlayer {
  private EnginePlayer() {}

  /** On the desktop, the stand-in of the app's activity, as if the system had launched it. */
  public static Activity currentActivity = new GameActivity();
}
