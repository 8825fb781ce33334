// Jump targets of generated code, the four labels of one control structure,
// and the registry through which listings find a label's name by its id.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "symbols/object_root.h"
#include "symbols/symbol_locks.h"

namespace tarvix {
namespace halcyra {

constexpr uint32_t kLabelNotDefined = 0xFFFF;

class CLabel : public CNamedObject {
 public:
  CLabel();  // unnamed: made by the code generator
  explicit CLabel(const std::string& name);
  // A label of a copied scope or label operation: the id a copy takes
  // (a new one but in a copy that stands for a read), the source's name,
  // flag, positions and use count.
  static std::shared_ptr<CLabel> CopyConstruct(const CLabel& source);

  bool is_active() const { return active_.load() != 0; }
  void set_active(bool active) { active_.store(active ? 1 : 0); }

  // Whether the label is defined; the definition position into the places
  // given (0xFFFF and 0 while it is not).
  bool GetAddress(uint32_t* file = nullptr, uint16_t* line = nullptr) const;
  void SetAddress(uint32_t file, uint16_t line);
  // The first reference made before the definition.
  void SetReference(uint32_t file, uint16_t line);
  uint32_t GetReferenceFile() const;
  uint16_t GetReferenceLine() const;

  // The id a jump to this label carries; counts the jump.
  uint32_t Reference();
  uint16_t GetUseCount() const { return use_count_.load(); }

 private:
  explicit CLabel(const CNamedObject& source) : CNamedObject(source) {}

  std::atomic<uint8_t> active_{1};
  std::atomic<uint16_t> use_count_{0};
  uint32_t definition_file_ = kLabelNotDefined;
  uint16_t definition_line_ = 0;
  uint32_t reference_file_ = kLabelNotDefined;
  uint16_t reference_line_ = 0;
  mutable ObjectLock lock_;  // the positions
};

// Start (continue target), true body, false body and end (break target).
class CLabelGroup {
 public:
  void SetStart(std::shared_ptr<CLabel> label);
  std::shared_ptr<CLabel> GetStart() const;
  void SetTrue(std::shared_ptr<CLabel> label);
  std::shared_ptr<CLabel> GetTrue() const;
  void SetFalse(std::shared_ptr<CLabel> label);
  std::shared_ptr<CLabel> GetFalse() const;
  void SetEnd(std::shared_ptr<CLabel> label);
  std::shared_ptr<CLabel> GetEnd() const;
  void Clear();
  bool IsEmpty() const;

 private:
  std::shared_ptr<CLabel> start_, true_, false_, end_;
  mutable ObjectLock lock_;
};

// The registry is filled only while a dump or listing is asked for; it keeps
// the labels weakly.
void RegisterLabel(const std::shared_ptr<CLabel>& label);
std::shared_ptr<CLabel> FindRegisteredLabel(uint32_t id);

}  // namespace halcyra
}  // namespace tarvix
