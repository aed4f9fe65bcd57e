/*
 * Turns the exception being handled into a readable type name and a message by rethrowing it, then
 * passes both to ReportException.
 */
#include "engine/platform/CrashReporter.h"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <string>
#include <typeinfo>

namespace engine::platform {
namespace {

std::string Demangled(const std::type_info& type) {
  int status = 0;
  char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string readable = status == 0 && name ? name : type.name();
  // __cxa_demangle allocates its result with malloc, so it is freed here once copied; freeing null
  // is harmless.
  std::free(name);
  return readable;
}

}  // namespace

void CrashReporter::ReportCurrentException() {
  std::exception_ptr current = std::current_exception();
  // Outside a handler there is no exception, and a null pointer must not be rethrown.
  if (!current) return;
  try {
    std::rethrow_exception(current);
  } catch (const std::exception& e) {
    // typeid on the reference yields the dynamic type, so a derived exception is reported under
    // its own name.
    ReportException(Demangled(typeid(e)), e.what());
  } catch (...) {
    const std::type_info* type = abi::__cxa_current_exception_type();
    ReportException(type ? Demangled(*type) : "unknown", "");
  }
}

}  // namespace engine::platform
