// Access paths run in gpsim: elements of 8 and 16 bits read and written
// through FSR0 under both data pointer sizes and both index sizes, and an
// index whose own code moves FSR0.
#include <gtest/gtest.h>

#include "codegen/access_path.h"
#include "codegen/harness/codegen_test_support.h"
#include "codegen/harness/gpsim_harness.h"
#include "codegen/links/operator_links.h"
#include "codegen/operand_marks.h"
#include "support/gputils_oracle.h"

namespace tarvix {
namespace ardix {
namespace {

// Builds array elements as operands for the tests below and undoes the changes they make to the
// model settings.
class AccessPathGpsimTest : public CodegenTest {
 protected:
  // The settings are global and the tests overwrite them, so they are put back to a 2-byte pointer
  // and a 1-byte index; otherwise the sizes of the last pass would leak into later tests.
  void TearDown() override {
    GetModelSettings().PointerSize = 2;
    GetModelSettings().IndexSize = 1;
    CodegenTest::TearDown();
  }
  CVar* Array(const std::string& name, int bits, uint16_t count) {
    CVar* a = global->AddVar(name, Int(bits, false), 0, nullptr, nullptr);
    DimensionList dims = {count};
    a->SetDimensions(&dims, nullptr, 0);
    return a;
  }
  // The element of `array` at the byte offset held in `offset` (after the
  // index code `index_code`), as the value the operations read through FSR0.
  std::unique_ptr<COperand> Element(CVar* array, int bits, CVar* offset, COperand* index_code) {
    // A null `index_code` is replaced by an empty code operand, so the path is given an operand in
    // either case. The offset is read with the index type, which is why callers make that variable
    // IndexSize * 8 bits wide.
    CAccessPath path(array, Int(bits, false), 1, 0, 0, 1,
                     index_code ? index_code : NewCodeOperand(),
                     NewVarOperand(offset, GetIndexDataType(), 0), 0);
    path.AddTypeStep(Int(bits, false), 0, -1);
    std::unique_ptr<COperand> access(path.Generate(1, 1, nullptr));
    if (!access) return nullptr;
    std::unique_ptr<COperand> value(NewCodeOperandOfType(Int(bits, false), 0));
    // The code of all three lists moves out of `access`, which is freed on return, into the
    // operand handed back.
    for (int list = 1; list <= 3; ++list) value->MoveCode(access.get(), list, 1);
    SetStacked(value.get(), true);
    return value;
  }
  // Copies list1 only, at the end of `to`, so calls in sequence give code that runs in sequence.
  static void Append(InstrList* to, const COperand& code) {
    to->insert(to->end(), code.list1.begin(), code.list1.end());
  }
};

TEST_F(AccessPathGpsimTest, ElementsThroughFsr0UnderPointerAndIndexSizes) {
  for (int pointer_size : {1, 2}) {
    for (int index_size : {1, 2}) {
      for (int bits : {8, 16}) {
        SCOPED_TRACE("sp " + std::to_string(pointer_size) + " idx " +
                     std::to_string(index_size) + " bits " + std::to_string(bits));
        GetModelSettings().PointerSize = pointer_size;
        GetModelSettings().IndexSize = index_size;
        // Keeps variable names and run folders apart: pointer 2, index 1 and 16 bits give 200 + 10
        // + 16 = 226, and the eight combinations all give different sums.
        const std::string tag = std::to_string(pointer_size * 100 + index_size * 10 + bits);
        const int bytes = bits / 8;
        // The array is 8 bytes long in both cases, as 8 or 4 elements, so one 64-bit preset fills
        // it.
        CVar* a = Array("a" + tag, bits, uint16_t(8 / bytes));
        CVar* from = Var("from" + tag, index_size * 8);
        CVar* to = Var("to" + tag, index_size * 8);
        CVar* x = Var("x" + tag, bits);
        CVar* v = Var("v" + tag, bits);

        // x = a[1]; a[3] = v (offsets in bytes).
        InstrList records;
        std::unique_ptr<COperand> read = Element(a, bits, from, nullptr);
        ASSERT_TRUE(read);
        auto x_op = VarOp(x);
        CAssignOperation load(read.get(), x_op.get(), nullptr, false);
        std::unique_ptr<COperand> load_code(load.generate(1, 1));
        ASSERT_TRUE(load_code);
        Append(&records, *load_code);
        std::unique_ptr<COperand> write = Element(a, bits, to, nullptr);
        ASSERT_TRUE(write);
        auto v_op = VarOp(v);
        CAssignOperation store(v_op.get(), write.get(), nullptr, false);
        std::unique_ptr<COperand> store_code(store.generate(1, 1));
        ASSERT_TRUE(store_code);
        Append(&records, *store_code);

        // Load and store run as one program, so a load that disturbed the array or the pointer
        // settings would show in the checks on `a`.
        ExecutionHarness h(records);
        ASSERT_TRUE(h.Ok()) << h.Error();
        // Each byte differs from the others, so a wrong offset gives a wrong value. The lowest
        // byte comes first: a[1] is 0x22 at 8 bits and 0x4433 at 16.
        const uint64_t initial = 0x8877665544332211ULL;
        h.Preset(a->id, initial);
        // The variables hold byte offsets, not element numbers: for 16 bits a[1] is at 2 and a[3]
        // at 6.
        h.Preset(from->id, uint64_t(1 * bytes));
        h.Preset(to->id, uint64_t(3 * bytes));
        h.Preset(v->id, bits == 8 ? 0xA5 : 0xA5C3);
        MachineState state;
        std::string error;
        ASSERT_TRUE(h.RunOnGpsim(oracle::FreshFolder(TARVIX_TEST_TMP, "access_path_" + tag), &state,
                                 &error))
            << error << "\n" << h.AssemblySource();
        const uint64_t mask = bits == 8 ? 0xFF : 0xFFFF;
        EXPECT_EQ(h.Value(state, x->id), (initial >> (8 * bytes)) & mask) << h.AssemblySource();
        // The whole array is compared, not just the element, so a write that spills into a
        // neighbour fails. At 8 bits the result is 0x88776655A5332211, at 16 bits
        // 0xA5C3665544332211.
        uint64_t expected = initial & ~(mask << (24 * bytes));
        expected |= uint64_t(bits == 8 ? 0xA5 : 0xA5C3) << (24 * bytes);
        EXPECT_EQ(h.Value(state, a->id), expected) << h.AssemblySource();
      }
    }
  }
}

// The index of a[b[i]] reads b through FSR0 while a's address is in it:
// FSR0 is saved around the index code and a is still reached.
TEST_F(AccessPathGpsimTest, IndexCodeThatMovesFsr0KeepsThePointer) {
  // The pointer size stays at 2 here; only the index size varies.
  for (int index_size : {1, 2}) {
    SCOPED_TRACE("idx " + std::to_string(index_size));
    GetModelSettings().PointerSize = 2;
    GetModelSettings().IndexSize = index_size;
    const std::string tag = std::to_string(index_size);
    CVar* a = Array("a" + tag, 8, 8);
    CVar* b = Array("b" + tag, 8, 4);
    CVar* i = Var("i" + tag, index_size * 8);
    CVar* k = Var("k" + tag, index_size * 8);
    CVar* x = Var("x" + tag, 8);
    // k = b[i], the index code of a[k].
    std::unique_ptr<COperand> inner = Element(b, 8, i, nullptr);
    ASSERT_TRUE(inner);
    auto k_op = VarOp(k);
    CAssignOperation to_k(inner.get(), k_op.get(), nullptr, false);
    // Held as a bare pointer because it is handed on to the access path of `outer`; the test does
    // not free it itself.
    COperand* index_code = to_k.generate(1, 1);
    ASSERT_TRUE(index_code);
    // Guards the point of the test: if the index code left FSR0 alone, the run would pass without
    // any saving.
    ASSERT_TRUE(CodeUsesFsr0(index_code->list1));
    std::unique_ptr<COperand> outer = Element(a, 8, k, index_code);
    ASSERT_TRUE(outer);
    auto x_op = VarOp(x);
    CAssignOperation load(outer.get(), x_op.get(), nullptr, false);
    std::unique_ptr<COperand> code(load.generate(1, 1));
    ASSERT_TRUE(code);

    ExecutionHarness h(code->list1);
    ASSERT_TRUE(h.Ok()) << h.Error();
    // `k` gets no preset, so its value has to come from the index code.
    h.Preset(a->id, 0x8877665544332211ULL);
    h.Preset(b->id, 0x00050200);  // b[2] = 5
    h.Preset(i->id, 2);
    MachineState state;
    std::string error;
    ASSERT_TRUE(h.RunOnGpsim(oracle::FreshFolder(TARVIX_TEST_TMP, "access_path_fsr_" + tag), &state,
                             &error))
        << error;
    // i = 2 reads b[2] = 5 into k, and a[5] is 0x66. Reading b[1] by mistake would give a[2] =
    // 0x33, so a slip in either access shows.
    EXPECT_EQ(h.Value(state, x->id), 0x66u) << h.AssemblySource();
  }
}

}  // namespace
}  // namespace ardix
}  // namespace tarvix
