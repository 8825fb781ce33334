/*
 * Keeps the front-end flags and the generator hook that translators share, and reduces parse nodes
 * to the file ids, lines, trimmed text and instruction records they build from. The state is
 * global to the process, so whatever one translation sets stays in force until it is overwritten.
 * Operations go through GenerateOperation, which yields an operand or null.
 */
#include "semantics/translation_context.h"

#include <stdexcept>

#include "codegen/operation.h"
#include "model/global_scope.h"
#include "model/operand.h"

namespace tarvix {
namespace ardix {

bool PrepassMode = false;

namespace {

OperationGenerator operation_generator = nullptr;

}  // namespace

FrontEndFlags& TranslationFlags() {
  static FrontEndFlags flags;
  return flags;
}

void SetOperationGenerator(OperationGenerator generator) { operation_generator = generator; }

COperand* GenerateOperation(COperation* operation, int32_t file_id, uint16_t line) {
  if (!operation) return nullptr;
  // An operation that meets an internal fault has reported it (a counted
  // internal error) and throws; the expression fails, the compile goes on
  // to its end and fails.
  try {
    // An installed generator runs inside the same try as the real one, so a std::logic_error from
    // a fake also turns into null; exceptions of other families pass on to the caller.
    if (operation_generator) return operation_generator(operation, file_id, line);
    return operation->generate(file_id, line);
  } catch (const std::logic_error&) {
    return nullptr;
  }
}

uint32_t NodeFileId(const ParseNode& node) {
  CGlobalScope* global = GlobalScope();
  if (!global) return kNoFileId;
  int64_t id = global->GetFileId(node.start.file.c_str());
  return id < 0 ? kNoFileId : uint32_t(id);
}

uint16_t NodeLine(const ParseNode& node) { return uint16_t(node.start.line); }

bool TextStartsWith(const ParseNode& node, char c) {
  // Blank or empty text gives false. A newline is not skipped: it is compared as the first
  // character.
  for (char t : node.text) {
    if (t == ' ' || t == '\t') continue;
    return t == c;
  }
  return false;
}

std::string TrimmedText(const ParseNode& node) {
  const std::string& text = node.text;
  size_t begin = 0;
  while (begin < text.size() && static_cast<unsigned char>(text[begin]) <= ' ') ++begin;
  size_t end = text.size();
  while (end > begin && static_cast<unsigned char>(text[end - 1]) <= ' ') --end;
  return text.substr(begin, end - begin);
}

std::string OperatorText(const ParseNode& node) {
  std::string text = TrimmedText(node);
  size_t end = 0;
  // Text such as "+ 'sum" stops at index 1, the blank, and gives "+"; text that starts with a
  // quote gives an empty string.
  while (end < text.size() && static_cast<unsigned char>(text[end]) > ' ' && text[end] != '\'')
    ++end;
  return text.substr(0, end);
}

SInstr MakeInstr(uint32_t code, uint8_t kind, uint32_t operand, uint16_t byte_index,
                 uint32_t file_id, uint16_t line) {
  SInstr record;
  record.code = code;
  record.kind = kind;
  record.operand = operand;
  record.byte_index = byte_index;
  record.file_id = file_id;
  record.line = line;
  return record;
}

SInstr MakeInstrAt(uint32_t code, uint8_t kind, uint32_t operand, const ParseNode& node) {
  return MakeInstr(code, kind, operand, 0, NodeFileId(node), NodeLine(node));
}

void MoveAllToList1(COperand* target, COperand* source) {
  if (!target || !source || target == source) return;
  for (int list = 1; list <= 3; ++list) target->MoveCode(source, list, 1);
}

void SetBooleanMark(COperand* operand) {
  if (operand) operand->boolean_flag = 1;
}

}  // namespace ardix
}  // namespace tarvix
