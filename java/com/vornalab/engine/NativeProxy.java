package com.vornalab.engine;

import java.lang.reflect.InvocationHandler;
import java.lang.reflect.Method;
import java.lang.reflect.Proxy;

/** A Java listener object whose calls go to a native listener, known by the number the engine gave it. */
public final class NativeProxy implements InvocationHandler {
  private final long handle;
  private final String interfaceName;

  private NativeProxy(long handle, String interfaceName) {
    this.handle = handle;
    this.interfaceName = interfaceName;
  }

  /** An object implementing the named interface; every call of its methods reaches the native listener. */
  public static Object create(String interfaceName, long handle) throws ClassNotFoundException {
    ClassLoader loader = NativeProxy.class.getClassLoader();
    Class<?> type = Class.forName(interfaceName, true, loader);
    return Proxy.newProxyInstance(loader, new Class<?>[] {type}, new NativeProxy(handle, interfaceName));
  }

  @Override
  public Object invoke(Object proxy, Method method, Object[] args) {
    if (method.getDeclaringClass() == Object.class) {
      switch (method.getName()) {
        case "equals":
          return proxy == args[0];
        case "hashCode":
          return System.identityHashCode(proxy);
        default:
          return "NativeProxy(" + interfaceName + ")";
      }
    }
    dispatch(handle, method.getName(), args == null ? new Object[0] : args);
    return defaultOf(method.getReturnType());
  }

  // Listener methods answer nothing; a primitive result still needs a value to unbox.
  private static Object defaultOf(Class<?> type) {
    if (type == boolean.class) return false;
    if (type == int.class) return 0;
    if (type == long.class) return 0L;
    if (type == float.class) return 0f;
    if (type == double.class) return 0.0;
    if (type == short.class) return (short) 0;
    if (type == byte.class) return (byte) 0;
    if (type == char.class) return '\0';
    return null;
  }

  private static native void dispatch(long handle, String method, Object[] args);
}
