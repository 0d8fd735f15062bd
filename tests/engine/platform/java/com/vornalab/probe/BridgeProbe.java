package com.vornalab.probe;

import com.vornalab.engine.GameMessenger;
import java.util.Arrays;

/** Java half of the bridge tests: answers calls and calls back from its own threads. */
public final class BridgeProbe {
  public interface TextListener {
    void onText(String text);

    void onMixed(int number, float fraction, boolean flag, String[] texts, Object other);
  }

  public static int number;
  public static float fraction;
  public static boolean flag;
  public static String label = "";

  private final String name;

  public BridgeProbe(String name) {
    this.name = name;
  }

  public String greet(String whom) {
    return name + " greets " + whom;
  }

  public static String join(String[] parts) {
    return String.join("|", parts);
  }

  public static String[] reversed(String[] parts) {
    String[] out = new String[parts.length];
    for (int i = 0; i < parts.length; i++) out[parts.length - 1 - i] = parts[i];
    return out;
  }

  public static String echo(String text) {
    return text;
  }

  public static String describe(long[] pattern, int count, float scale, boolean on) {
    return Arrays.toString(pattern) + " " + count + " " + scale + " " + on;
  }

  public static String fields() {
    return number + " " + fraction + " " + flag + " " + label;
  }

  public static boolean fail(String message) {
    throw new IllegalStateException(message);
  }

  /** Joins the parts on a thread of its own and hands the result to the listener from there. */
  public static void joinLater(String[] parts, TextListener listener) {
    Thread worker = new Thread(() -> listener.onText(String.join("|", parts) + " @" + Thread.currentThread().getName()), "probe-worker");
    worker.start();
  }

  /** Calls the listener on this thread with one argument of each kind the bridge converts. */
  public static void callMixed(TextListener listener) {
    listener.onMixed(7, 0.5f, true, new String[] {"a", "b"}, new StringBuilder("other"));
  }

  /** Sends a message into the game from a thread of its own, and waits for the send to return. */
  public static void sendLater(String objectName, String method, String text) throws InterruptedException {
    Thread sender = new Thread(() -> GameMessenger.sendMessage(objectName, method, text), "probe-sender");
    sender.start();
    sender.join();
  }
}
