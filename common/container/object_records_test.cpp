#include "container/object_records.h"

#include <gtest/gtest.h>

#include "container/blowfish_oracle.h"
#include "container/container_format.h"
#include "container/image_reader.h"
#include "container/image_writer.h"

namespace tarvix {
namespace container {
namespace {

TEST(ImageWriter, IntegersAreLittleEndianAndCountsArePatched) {
  ImageWriter out;
  out.U8(0xAB);
  out.U16(0x1234);
  out.U32(0xDEADBEEF);
  size_t count = out.PlaceholderU16();
  out.Text("hi");
  out.PatchU16(count, 0x0102);
  EXPECT_EQ(ToHex(out.bytes()), "ab3412efbeadde0201" "02006869");
}

TEST(ImageWriter, LongTextWritesLow16BitsOfItsLength) {
  ImageWriter out;
  out.Text(std::string(65537, 'p'));
  EXPECT_EQ(out.size(), 2u + 1u);
  EXPECT_EQ(ToHex(out.bytes()), "010070");
}

TEST(ImageReader, ReadingPastTheEndMarksOverrun) {
  std::string bytes = FromHex("0102030405");
  ImageReader in(bytes);
  EXPECT_EQ(in.U32(), 0x04030201u);
  EXPECT_FALSE(in.overrun());
  EXPECT_EQ(in.NextBytes(32), FromHex("05"));
  EXPECT_EQ(in.U16(), 0x0005u);
  EXPECT_TRUE(in.overrun());
  uint8_t byte;
  EXPECT_FALSE(in.Peek(&byte));

  std::string text = FromHex("0500414243");  // claims 5 bytes, has 3
  ImageReader short_text(text);
  EXPECT_EQ(short_text.Text(), "ABC");
  EXPECT_TRUE(short_text.overrun());
}

// The image prologue byte for byte: what every writer puts first and what the
// reader expects, reserved block fields included.
TEST(ObjectRecords, PrologueLayout) {
  ImagePrologue prologue;
  prologue.reserved.compiler_id = kCompilerArdixPlusPlus;
  prologue.reserved.text1 = "A";
  prologue.reserved.word1 = 0x11223344;
  prologue.core_family = kCorePic16Enhanced;
  prologue.link_text = "ln";
  prologue.has_clock = true;
  prologue.clock_frequency = 8000000;
  ImageWriter out;
  WriteImagePrologue(out, prologue);
  EXPECT_EQ(ToHex(out.bytes()),
            "5645534b41"                     // VESKA
            "0e" "03" "010041" "0000"        // tag 14, id 3, "A", ""
            "44332211" "00000000" "02"       // two words, end
            "01" "7100"                      // OBJ_HEADER 113
            "0b" "a1" "0200" "6c6e"          // target 161, "ln"
            "0d" "00127a00" "02");           // CLOCK_FREQ 8000000

  ImageWriter no_clock;
  prologue.has_clock = false;
  WriteImagePrologue(no_clock, prologue);
  EXPECT_EQ(no_clock.size(), out.size() - 6);
}

TEST(ObjectRecords, ReservedBlockIsReadFieldByField) {
  // A byte 2 inside the texts must not end the block early.
  ReservedBlock block;
  block.compiler_id = kCompilerZorbel;
  block.text1 = "\x02\x02";
  block.text2 = "B";
  block.word2 = 2;
  ImageWriter out;
  WriteReservedBlock(out, block);
  out.U8(kTagObjHeader);
  ImageReader in(out.bytes());
  ASSERT_EQ(in.U8(), kTagReserved);
  ReservedBlock read;
  ASSERT_TRUE(ReadReservedBlockFields(in, &read));
  EXPECT_EQ(read.compiler_id, kCompilerZorbel);
  EXPECT_EQ(read.text1, block.text1);
  EXPECT_EQ(read.word2, 2u);
  EXPECT_EQ(in.U8(), kTagObjHeader);

  std::string bad = out.bytes().substr(0, out.size() - 2) + "\x05";  // closing tag 5
  ImageReader bad_in(bad);
  bad_in.U8();
  EXPECT_FALSE(ReadReservedBlockFields(bad_in, &read));
}

TEST(ObjectRecords, OpcodeRecordIs21Bytes) {
  OpcodeRecord record;
  record.code = kCodeMovff;
  record.mode = 2;
  record.file_id = 7;
  record.line = 0x0102;
  record.operand = 0xFF000001;
  record.byte_index = 3;
  record.extra = 0xA0B0C0D0;
  ImageWriter out;
  WriteOpcode(out, record);
  EXPECT_EQ(ToHex(out.bytes()), "07" "8e00" "02" "07000000" "0201" "010000ff" "0300"
                                "d0c0b0a0" "02");
  ImageReader in(out.bytes());
  ASSERT_EQ(in.U8(), kTagOpcode);
  OpcodeRecord read;
  ReadOpcodeFields(in, &read);
  EXPECT_EQ(in.U8(), kTagEnd);
  EXPECT_FALSE(in.overrun());
  EXPECT_EQ(read.code, record.code);
  EXPECT_EQ(read.operand, record.operand);
  EXPECT_EQ(read.extra, record.extra);
}

TEST(ObjectRecords, VarTypeFunctionAndUserDataRoundTrip) {
  VarRecord var;
  var.id = 12;
  var.name = "buffer";
  var.type_id = BuiltinTypeId("unsigned char");
  var.flags = kVarStatic;
  var.pointer_level = 1;
  var.dimensions = {4, 8};
  var.place = 0x20;
  var.function_id = 9;
  var.parameter_number = 2;
  var.file_id = 3;
  var.line = 44;
  TypeRecord type;
  type.id = 13;
  type.name = "struct S";
  type.kind = kKindStruct;
  type.bit_size = 24;
  FunctionHead head;
  head.id = 9;
  head.name = "main";
  head.flags = kFunStatic;
  head.return_type = BuiltinTypeId("void");
  head.root_flag = kCallTreeRoot;
  head.fixed_address = 0x100;
  UserDataRecord data;
  data.address = 0x300000;
  data.values = {1, 65, 66, 255};

  ImageWriter out;
  WriteVar(out, var);
  WriteType(out, type);
  WriteFunctionHead(out, head);
  WriteUserData(out, data);

  ImageReader in(out.bytes());
  VarRecord v;
  ReadVar(in, &v);
  EXPECT_EQ(v.name, "buffer");
  EXPECT_EQ(v.type_id, 0xF0000001u);
  EXPECT_EQ(v.dimensions, var.dimensions);
  EXPECT_EQ(v.place, 0x20u);
  EXPECT_EQ(v.function_id, 9u);
  EXPECT_EQ(v.line, 44u);
  TypeRecord t;
  ReadType(in, &t);
  EXPECT_EQ(t.name, "struct S");
  EXPECT_EQ(t.kind, kKindStruct);
  EXPECT_EQ(t.bit_size, 24u);
  EXPECT_TRUE(TypeHasVarSection(t.kind));
  ASSERT_EQ(in.U8(), kTagFunStart);
  FunctionHead f;
  ReadFunctionHeadFields(in, kFormatVersion, &f);
  EXPECT_EQ(f.name, "main");
  EXPECT_EQ(f.return_type, 0xF0000000u);
  EXPECT_EQ(f.root_flag, kCallTreeRoot);
  EXPECT_EQ(f.fixed_address, 0x100u);
  ASSERT_EQ(in.U8(), kTagUserData);
  UserDataRecord d;
  ReadUserDataFields(in, &d);
  EXPECT_EQ(d.values, data.values);
  EXPECT_EQ(in.U8(), kTagEnd);
  EXPECT_TRUE(in.AtEnd());
  EXPECT_FALSE(in.overrun());
}

TEST(ObjectRecords, FunctionHeadOfVersion112HasNoFixedAddress) {
  FunctionHead head;
  head.name = "f";
  ImageWriter out;
  WriteFunctionHead(out, head);
  out.bytes().resize(out.size() - 4);
  ImageReader in(out.bytes());
  in.U8();
  FunctionHead read;
  ReadFunctionHeadFields(in, 112, &read);
  EXPECT_TRUE(in.AtEnd());
  EXPECT_FALSE(in.overrun());
  EXPECT_EQ(read.fixed_address, kNoneId);
}

TEST(ContainerFormat, NamesAndBuiltinIds) {
  EXPECT_STREQ(TagName(kTagVarSection), "VAR_SECTION");
  EXPECT_STREQ(TagName(kTagEnd), "_END");
  EXPECT_STREQ(TagName(15), "");
  EXPECT_EQ(BuiltinTypeId("unsigned int"), 0xF0000007u);
  EXPECT_EQ(BuiltinTypeId("rom long"), 0xF000001Au);
  EXPECT_EQ(BuiltinTypeId("float"), 0xF000001Eu);
  EXPECT_EQ(BuiltinTypeId("word"), 0u);
}

}  // namespace
}  // namespace container
}  // namespace tarvix
