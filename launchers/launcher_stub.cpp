// Stands in for a compiler or the linker in the launchers' tests. Copies of
// it carry the names of the programs a launcher starts. Each run appends one
// line to runs.log in its own folder: its file name, then every argument,
// separated by tabs. It ends with the number in "<own path>.exit", or 0.
#include <unistd.h>

#include <climits>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
  char buffer[PATH_MAX + 1];
  ssize_t n = readlink("/proc/self/exe", buffer, PATH_MAX);
  if (n <= 0) return 99;
  std::string self(buffer, static_cast<size_t>(n));
  size_t slash = self.rfind('/');
  std::string folder = self.substr(0, slash + 1);

  std::string line = self.substr(slash + 1);
  for (int i = 1; i < argc; ++i) line += std::string("\t") + argv[i];
  std::ofstream(folder + "runs.log", std::ios::app) << line << "\n";

  int code = 0;
  std::ifstream(self + ".exit") >> code;
  return code;
}
