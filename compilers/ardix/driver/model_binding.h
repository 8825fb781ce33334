// Joins the data model to the driver: the model reads the run's settings and
// reports through the driver's diagnostics, and every locally compiled file
// gets a global scope of its own.
#pragma once

#include <memory>

namespace tarvix {
namespace ardix {

class CGlobalScope;

// Copies the settings the model reads and installs the driver's reporter.
void BindModelToDriver();

// The global scope of one compiled file: the object ids start anew, the
// scope takes id 1 and is the current scope until the unit is destroyed.
class CompilationUnit {
 public:
  CompilationUnit();
  ~CompilationUnit();
  CompilationUnit(const CompilationUnit&) = delete;
  CompilationUnit& operator=(const CompilationUnit&) = delete;
  CGlobalScope* global_scope() const { return global_scope_.get(); }

 private:
  std::unique_ptr<CGlobalScope> global_scope_;
};

}  // namespace ardix
}  // namespace tarvix
