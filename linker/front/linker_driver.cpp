#include "linker/front/linker_driver.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>

#include "container/object_key.h"
#include "linker/back/finishing/bank_selection.h"
#include "linker/model/function_table.h"
#include "linker/model/label_registry.h"
#include "linker/front/library_builder.h"
#include "linker/front/link_back_steps.h"
#include "linker/model/linker_exceptions.h"
#include "linker/model/linker_settings.h"
#include "linker/model/obj_id_map.h"
#include "linker/front/object_symbols.h"
#include "linker/front/program_dump.h"
#include "linker/front/pseudo_instruction.h"
#include "linker/model/register_file.h"
#include "linker/model/rom_map.h"
#include "linker/front/target_binding.h"
#include "linker/model/unique_names.h"
#include "linker/model/var_table.h"
#include "platform/platform.h"

namespace tarvix {
namespace linker {

const char kLinkerVersion[] = "8.01";

namespace {

// Texts left to this tool-chain's own choice.
const char* const kBannerLines[] = {
    "Tarvix tool-chain for PIC12, PIC16 and PIC18 microcontrollers",
    "Links objects of the Ardix, Ardix++, Zorbel and Halcyra compilers",
    "Copyright (C) the Tarvix developers",
};
const char kProductWebAddress[] = "https://tarvix.example.org";
const char kDonationAddress[] = "https://tarvix.example.org/donate";

const std::string kHeaderRule = ";" + std::string(81, '/');

// The tables of one link are process-wide; a new link starts them afresh.
void ResetLinkTables() {
  Settings() = LinkerSettings();
  ResetIdMap();
  ResetVarTable();
  ResetRegisterFile();
  ResetRomMap();
  ResetNeverReturningFunctions();
  ResetLabelRegistry();
  ResetPseudoInstructionFactory();
  FunctionTable() = CObjFunctionTable();
  UniqueNames() = CUniqueNames();
  ResetObjectSymbols();
  InstallObjectSymbols();
}

}  // namespace

void LinkerConsole::SleepMs(unsigned milliseconds) { platform::SleepMs(milliseconds); }

void LinkerConsole::Beep(unsigned, unsigned) { platform::Beep(); }

const char* CompilerProductName(uint8_t compiler_id) {
  switch (compiler_id) {
    case 1: return "Ardix Compiler";
    case 2: return "Zorbel Compiler";
    case 3: return "Ardix++ Compiler";
    default: return "Unknown!";
  }
}

CLinker::CLinker(LinkerConsole& console) : console_(console) {
  ResetLinkTables();
  CurrentProgram() = &program_;
}

CLinker::~CLinker() {
  // The program's functions and scopes leave the tables while they still
  // exist.
  blocks_.Clear();
  for (CObjFunction* function : program_.functions) delete function;
  program_.functions.clear();
  CurrentProgram() = nullptr;
}

void CLinker::ShowDonationPrompt() {
  std::cout << "\nSupport the developers. Click to donate ";
  std::cout.flush();
  platform::SetConsoleAttributes(platform::ConsoleStream::Out, 11);
  std::cout << kDonationAddress;
  std::cout.flush();
  platform::SetConsoleAttributes(platform::ConsoleStream::Out, platform::kDefaultAttributes);
  platform::ResetConsoleAttributes(platform::ConsoleStream::Out);
  std::cout << " \n\n";
  std::cout.flush();
}

void CLinker::ClickWait() {
  for (int round = 50; round >= 1; --round) {
    if (console_.PollDonationClick()) return;
    if (round % 10 == 0) {
      std::cout << round / 10 << " ";
      std::cout.flush();
    }
    console_.SleepMs(100);
  }
}

int CLinker::LinkerMain(int argc, const char* const* argv) {
  std::cout << "Lintrel Optimizing Linker Version " << kLinkerVersion << "\n";
  for (const char* line : kBannerLines) std::cout << line << "\n";
  std::cout << "\n";
  std::ostringstream messages;
  const bool parsed = ParseLinkerOptions(argc, argv, options_, messages);
  std::cout << "\n" << messages.str();
  std::cout.flush();
  if (!parsed || options_.usage_requested) {
    PrintUsage(std::cout);
    ShowDonationPrompt();
    ClickWait();
    std::cout << std::endl;
    return parsed ? 1 : -1;
  }
  ShowDonationPrompt();
  if (options_.make_library) {
    if (!CreateLibrary(options_)) return -1;
  } else {
    const int result = RunLink();
    ReleaseCallTree();
    if (result != 2) {
      outputs_.DeleteOutputFiles();
      return -1;
    }
    if (!outputs_.CloseOutputFiles()) {
      outputs_.DeleteOutputFiles();
      return -1;
    }
  }
  console_.PollDonationClick();
  return 0;
}

void CLinker::LocateLinkerFolder() {
  SplitPath(linker_folder_, (linker_folder_override_.empty() ? platform::ProgramFolder() : linker_folder_override_) +
                                "lintrel_picmicro");
}

bool CLinker::ProcessInputFiles() {
  bool ok = true;
  for (const std::string& name : options_.input_files) {
    CFilePath path = MakeFilePath(name);
    const bool is_library = path.extension == "lib";
    std::string bytes;
    bool opened = platform::ReadWholeFile(path.full, &bytes);
    bool in_library_folder = false;
    CFilePath given = path;
    if (!opened && is_library) {
      path.folder = NormalizePath(options_.library_folder + path.folder);
      RebuildPath(path);
      opened = platform::ReadWholeFile(path.full, &bytes);
      in_library_folder = opened;
    }
    bool read = false;
    if (opened) {
      try {
        read = reader_->ReadObjectContainer(bytes, path, is_library);
      } catch (const CGeneralException& e) {
        if (in_library_folder) throw;
        throw CGeneralException(e.Text() + " in File: '" + path.full + "'");
      } catch (const CBadObjException& e) {
        // A damaged file is named wherever it was found.
        throw CBadObjException(e.Text() + " in File: '" + path.full + "'");
      }
    }
    if (read) continue;
    std::cout.flush();
    std::cerr << "Error: " << (opened ? "Failed to process:" : "Failed to open:");
    if (!opened && is_library && !options_.library_folder.empty())
      std::cerr << name << " or " << path.full;
    else
      std::cerr << given.base << "." << given.extension;
    std::cerr << std::endl;
    ok = false;
  }
  return ok;
}

void CLinker::WriteLinkHeader() {
  for (OutputKind kind : {kOutAsm, kOutLst, kOutCasm, kOutMap}) {
    std::ostream& out = outputs_.stream(kind);
    out << kHeaderRule << "\n";
    out << ";// Code Generator: " << CompilerProductName(reader_->compiler_id) << " - " << kProductWebAddress << "\n";
    out << ";// Version       : " << kLinkerVersion << "\n";
    out << kHeaderRule << "\n\n";
  }
}

int CLinker::RunLink() {
  if (!started_) {
    start_ticks_ = platform::TickCount();
    started_ = true;
  }
  outputs_.SetOutputFileNames(options_.output_folder, options_.project_name, options_.dev_mode);
  if (!outputs_.OpenOutputFiles()) return 1;
  LocateLinkerFolder();

  const std::string target_name = (options_.rf_target ? "rfPIC" : "PIC") + options_.target;
  if (!PrepareTarget(target_name, linker_folder_.folder)) {
    std::cout.flush();
    std::cerr << "Reading mapping of:" << target_name << " failed" << std::endl;
    return 1;
  }
  // The extended PIC18 core has no encodings in this linker: no program
  // for it could be written.
  if (Core() == kPic18Ext) {
    std::cout.flush();
    std::cerr << "Error: target core PIC18_EXT is not supported" << std::endl;
    return 1;
  }
  SetListingCodeWidth(Core() == kPic18 ? 4 : 2);
  Settings().dev_mode = options_.dev_mode;
  if (options_.rom_top != -1) RomMap().ReserveTop(options_.rom_top);
  if (options_.rom_base != -1) RomMap().ReserveBase(options_.rom_base);
  CreateCallTree();

  std::string key, key_error;
  if (!container::ReadObjectKey(&key, &key_error)) {
    std::cout.flush();
    std::cerr << key_error << std::endl;
    return 1;
  }
  reader_.reset(new CObjReader(program_, key));
  if (!ProcessInputFiles()) return 1;

  VarTable().UnifyDataTypes();
  AssignMissingAsmNames(program_);
  // A prototype of a linker-made routine (its address taken) resolves
  // only once the routines exist.
  AddInternalFunctions(program_, reader_->link_clock_frequency);
  AssignMissingAsmNames(program_);
  const bool prototypes_resolved = CheckReferencedPrototypes();

  WriteLinkHeader();
  if (options_.dev_mode) {
    Settings().hide_source_positions = options_.hide_source_positions;
    DumpProgram(program_, reader_->version, outputs_.stream(kOutView));
  }
  CheckRedefinitions();
  BuildProgramCode(program_, blocks_);
  GenerateStartupCode(program_, blocks_);
  // The reported pseudo-instructions left their code out.
  if (PseudoInstructionErrors() != 0) return 1;

  LinkContext link{program_, blocks_, *reader_, outputs_, options_, prototypes_resolved};
  for (size_t i = 0; i < kBackEndStepCount; ++i)
    if (!kBackEndSteps[i].run(link)) return 1;
  return 2;
}

int RunLinkerProgram(int argc, const char* const* argv, LinkerConsole& console, bool end_process) {
  std::cerr.tie(&std::cout);
  int result = -1;
  bool beep = false;
  {
    CLinker linker(console);
    try {
      result = linker.LinkerMain(argc, argv);
    } catch (const CBadObjException& e) {
      std::cout.flush();
      std::cerr << ".obj file error:" << e.Text();
      result = -1;
    } catch (const CBadVarException& e) {
      std::cout.flush();
      std::cerr << e.Text();
      result = -1;
    } catch (const CPseudoInstrException& e) {
      std::cout.flush();
      std::cerr << e.Text();
      result = -1;
    } catch (const CGeneralException& e) {
      std::cout.flush();
      std::cerr << e.Text() << std::endl;
      result = -1;
    } catch (...) {
      std::cout.flush();
      std::cerr << "Unexpected program termination!" << std::endl;
      result = -1;
    }
    beep = linker.options().beep;
    std::cout << "\n\n";
    if (result < 0)
      std::cout << "failure\n";
    else if (result != 1)
      std::cout << "success\n";
    std::cout.flush();
    if (beep && result <= 0) {
      console.Beep(750, 100);
      console.Beep(result == 0 ? 1200 : 500, 100);
    }
    if (end_process) {
      // Taking the program and the tables apart would only give their
      // memory back to a process that ends.
      linker.outputs().AbandonOpenFiles();
      std::cout.flush();
      std::cerr.flush();
      std::clog.flush();
      std::fflush(nullptr);
      std::_Exit(result == -1 ? -2 : result);
    }
  }
  return result == -1 ? -2 : result;
}

}  // namespace linker
}  // namespace tarvix
