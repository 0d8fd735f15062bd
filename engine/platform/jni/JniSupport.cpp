/*
 * Supplies the groundwork for JNI calls: an environment for the calling thread, the clearing and
 * logging of Java exceptions, and a scope for local references. AttachedEnv leaves a thread-local
 * detacher behind on a thread it attaches, and LocalFrame reports a failed push through
 * TakeJavaException.
 */
#include "engine/platform/jni/JniSupport.h"

#include "engine/core/Log.h"
#include "engine/platform/jni/JniText.h"

#include <algorithm>

namespace engine::jni {
namespace {

// Detaches a thread that the bridge attached, when the thread ends.
class ThreadDetacher {
 public:
  ~ThreadDetacher() {
    if (vm_) vm_->DetachCurrentThread();
  }
  void Watch(JavaVM* vm) { vm_ = vm; }

 private:
  JavaVM* vm_ = nullptr;
};

std::string ThrowableText(JNIEnv* env, jthrowable thrown) {
  jclass objectClass = env->FindClass("java/lang/Object");
  jmethodID toString = objectClass ? env->GetMethodID(objectClass, "toString", "()Ljava/lang/String;") : nullptr;
  jstring text = toString ? static_cast<jstring>(env->CallObjectMethod(thrown, toString)) : nullptr;
  // The lookups above or toString itself may have thrown; that second exception is cleared too, so
  // the caller goes on with none pending.
  if (env->ExceptionCheck()) {
    env->ExceptionClear();
    return "an exception that could not be described";
  }
  std::string described = ReadJavaString(env, text);
  env->DeleteLocalRef(text);
  env->DeleteLocalRef(objectClass);
  return described;
}

}  // namespace

JNIEnv* AttachedEnv(JavaVM* vm) {
  if (!vm) return nullptr;
  void* env = nullptr;
  const jint state = vm->GetEnv(&env, JNI_VERSION_1_6);
  if (state == JNI_OK) return static_cast<JNIEnv*>(env);
  if (state != JNI_EDETACHED || vm->AttachCurrentThreadAsDaemon(&env, nullptr) != JNI_OK) {
    log::Error("Java bridge: this thread cannot be attached to the Java VM");
    return nullptr;
  }
  // Reached only after attaching the thread above; one the VM already knew has returned earlier
  // and is not detached from here.
  thread_local ThreadDetacher detacher;
  detacher.Watch(vm);
  return static_cast<JNIEnv*>(env);
}

bool TakeJavaException(JNIEnv* env, std::string_view what) {
  if (!env->ExceptionCheck()) return false;
  jthrowable thrown = env->ExceptionOccurred();
  // Clearing comes before ThrowableText, because FindClass and the calls after it must not run
  // with an exception pending.
  env->ExceptionClear();
  log::Error("Java {} failed: {}", what, ThrowableText(env, thrown));
  env->DeleteLocalRef(thrown);
  return true;
}

std::string JniClassName(std::string_view dottedName) {
  std::string name(dottedName);
  std::replace(name.begin(), name.end(), '.', '/');
  return name;
}

LocalFrame::LocalFrame(JNIEnv* env, int capacity) : env_(env), pushed_(env->PushLocalFrame(capacity) == 0) {
  if (!pushed_) TakeJavaException(env, "local frame");
}

LocalFrame::~LocalFrame() {
  // Popping without a successful push would free the references of an enclosing frame.
  if (pushed_) env_->PopLocalFrame(nullptr);
}

}  // namespace engine::jni
