#pragma once
// The Android library-load hook hands the virtual machine to the engine here. It is kept as an
// opaque pointer so that nothing in the engine needs the JNI headers.

namespace engine::jni {

/// Stores the virtual machine (a JavaVM*) for later use by platform code.
void setJavaVM(void* vm);
/// The stored virtual machine, or null before setJavaVM.
void* javaVM();

}  // namespace engine::jni
