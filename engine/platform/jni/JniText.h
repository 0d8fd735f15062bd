#pragma once

#include <jni.h>

#include <string>
#include <string_view>

namespace engine::jni {

// Java strings are UTF-16; the game's texts are UTF-8. Malformed UTF-8 becomes U+FFFD, and so does
// an unpaired surrogate coming back.
std::u16string Utf8ToUtf16(std::string_view text);
std::string Utf16ToUtf8(std::u16string_view text);

// A local reference, or null with a Java exception pending.
jstring NewJavaString(JNIEnv* env, std::string_view text);
// Java's null reads as the empty text.
std::string ReadJavaString(JNIEnv* env, jstring text);

}  // namespace engine::jni
