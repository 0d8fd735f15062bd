#pragma once

#include "engine/platform/JavaObject.h"

#include <jni.h>

#include <string>

namespace engine::jni {

// A JNI global reference, let go of (from whatever thread) when the last JavaObject copy goes.
class JniRef : public JavaObject::Handle {
 public:
  JniRef(JavaVM* vm, jobject global) : vm_(vm), global_(global) {}
  ~JniRef() override;
  JniRef(const JniRef&) = delete;
  JniRef& operator=(const JniRef&) = delete;

  jobject get() const { return global_; }
  std::string Describe() const override;

  // A handle of the object behind a local reference; a null reference gives a null handle.
  static JavaObject Wrap(JNIEnv* env, JavaVM* vm, jobject local, std::string typeName);
  // The reference behind a handle of this bridge: null for Java's null or a foreign handle.
  static jobject Of(const JavaObject& object);

 private:
  JavaVM* vm_;
  jobject global_;
};

}  // namespace engine::jni
