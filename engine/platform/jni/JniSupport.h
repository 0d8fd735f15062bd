#pragma once

#include <jni.h>

#include <string>
#include <string_view>

namespace engine::jni {

// The calling thread's environment, attaching the thread (as a daemon, detached again when the
// thread ends) when the VM does not know it yet. Null, logged, when that fails.
JNIEnv* AttachedEnv(JavaVM* vm);

// When a Java exception is pending: clears it, logs "Java <what> failed: <exception>" and answers
// true.
bool TakeJavaException(JNIEnv* env, std::string_view what);

// "com.brenlo.ads.PelmoSdk" as JNI names classes: "com/brenlo/ads/PelmoSdk".
std::string JniClassName(std::string_view dottedName);

// Local references made while it lives are freed when it ends.
class LocalFrame {
 public:
  LocalFrame(JNIEnv* env, int capacity);
  ~LocalFrame();
  LocalFrame(const LocalFrame&) = delete;
  LocalFrame& operator=(const LocalFrame&) = delete;
  bool ok() const { return pushed_; }

 private:
  JNIEnv* env_;
  bool pushed_;
};

}  // namespace engine::jni
