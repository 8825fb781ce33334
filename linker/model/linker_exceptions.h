// Errors that end a link. Each carries one message text; the entry point
// prints it.
#pragma once

#include <stdexcept>
#include <string>

namespace tarvix {
namespace linker {

class CLinkerException : public std::runtime_error {
 public:
  explicit CLinkerException(const std::string& text) : std::runtime_error(text) {}
  const std::string Text() const { return what(); }
};

class CGeneralException : public CLinkerException {
 public:
  using CLinkerException::CLinkerException;
};
class CBadObjException : public CLinkerException {
 public:
  using CLinkerException::CLinkerException;
};
class CBadVarException : public CLinkerException {
 public:
  using CLinkerException::CLinkerException;
};
class CPseudoInstrException : public CLinkerException {
 public:
  using CLinkerException::CLinkerException;
};

}  // namespace linker
}  // namespace tarvix
