// The sanitizers' settings, built into every test program of a sanitized
// build (DIALVEX_SANITIZE), so that ctest run by hand reports what
// scripts/test-sanitized.sh does. Leaks that belong to the system libraries
// alone are listed in cmake/sanitizer-leaks.supp.
extern "C" const char* __asan_default_options() {
  return "detect_leaks=1:detect_stack_use_after_return=1:strict_string_checks=1";
}
extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1"; }
extern "C" const char* __lsan_default_options() { return "suppressions=" DIALVEX_LEAK_SUPPRESSIONS; }
