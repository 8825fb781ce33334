// Stands in for a compiler in the build-server tests. Takes the options the
// server passes (-o, -obj, -log, -npp) and writes an object and a log. Named
// halcyra_* it behaves like a Halcyra compiler: no -o; the object is named
// after the source in the -obj folder.
//
// The source text steers it: "FAIL" -> exit 1 without an object, "EXIT2" ->
// exit 2, "NOOBJ" -> exit 0 without an object, "SLEEP" -> writes its process
// id to stub.pid in the -obj folder and sleeps for 30 s first.
//
// The log names every input it could read and every one it could not.
#include <unistd.h>

#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  std::string self = argv[0];
  std::string base = self.substr(self.rfind('/') + 1);
  bool halcyra = base.rfind("halcyra", 0) == 0;
  std::string object_name, object_folder, log_path, messages;
  std::vector<std::string> inputs;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "-o" && !halcyra && i + 1 < argc) {
      object_name = argv[++i];
    } else if (arg == "-obj" && i + 1 < argc) {
      object_folder = argv[++i];
    } else if (arg == "-log" && i + 1 < argc) {
      log_path = argv[++i];
    } else if ((arg == "-t" || arg == "-I" || arg == "-d") && i + 1 < argc) {
      ++i;  // a value given as the next argument
    } else if (arg == "-o") {
      messages += "unrecognised command line argument -o\n";
    } else if (arg[0] != '-') {
      inputs.push_back(arg);
    }
  }
  std::string all;
  for (int i = 0; i < argc; ++i) all += std::string(i ? " " : "") + argv[i];
  char cwd[4096];
  std::string log = "stub compiler\nargs: " + all + "\ncwd: " + (getcwd(cwd, sizeof cwd) ? cwd : "") +
                    "\n" + messages;
  if (inputs.size() != 1) log += "error: expected one input, got " + std::to_string(inputs.size()) + "\n";
  std::string source;
  for (const std::string& input : inputs) {
    std::ifstream in(input, std::ios::binary);
    log += (in ? "read " : "cannot open ") + input + "\n";
    if (input == inputs[0])
      source.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  if (source.find("SLEEP") != std::string::npos) {
    std::ofstream(object_folder + "/stub.pid") << getpid();
    sleep(30);
  }
  int code = inputs.size() == 1 ? 0 : 1;
  if (source.find("FAIL") != std::string::npos) code = 1;
  if (source.find("EXIT2") != std::string::npos) code = 2;
  if (code == 0 && source.find("NOOBJ") == std::string::npos) {
    if (halcyra) {
      std::string name = inputs[0].substr(inputs[0].rfind('/') + 1);
      object_name = name.substr(0, name.rfind('.')) + ".obj";
    }
    std::ofstream(object_folder + "/" + object_name, std::ios::binary) << "OBJ[" << source << "]";
  }
  if (code != 0) log += "error: stub failure\n";
  if (!log_path.empty()) std::ofstream(log_path, std::ios::binary) << log;
  return code;
}
