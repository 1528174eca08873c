// The sanitizer build of the Java tests runs a Java VM in the same process. These are the
// sanitizers' own hooks for a program's defaults (options given in ASAN_OPTIONS still win),
// so the test program is right however it is started, by ctest or by hand.

// The VM turns memory faults into Java exceptions on purpose (implicit null checks,
// safepoint polls, stack banging): those signals are its to handle, not AddressSanitizer's.
extern "C" __attribute__((visibility("default"), used)) const char* __asan_default_options() {
    return "handle_segv=0:handle_sigbus=0:handle_sigfpe=0:allow_user_segv_handler=1";
}

// The VM allocates its code blobs, method ids and the zip reader of the class path once and
// frees them only at a VM shutdown the tests never make. The patterns name the VM's own
// allocators, not its libraries, so a leak of ours under a call from Java still shows.
extern "C" __attribute__((visibility("default"), used)) const char* __lsan_default_suppressions() {
    return "leak:os::malloc\n"
           "leak:os::realloc\n"
           "leak:Java_java_util_zip_Inflater_init\n";
}
