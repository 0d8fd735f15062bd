package com.vornalab.engine;

/** The Java side's way into the game: a text for a method of a named scene object. */
public final class GameMessenger {
  private GameMessenger() {}

  /** Safe from any thread; the game receives it on its main thread at the start of its next frame. */
  public static native void sendMessage(String objectName, String method, String text);
}
