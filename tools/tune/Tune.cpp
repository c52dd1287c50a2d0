// chess-tune: fits the full-strength evaluation's weights to game results by
// a local search (each weight stepped up or down while the error falls). The
// error is the mean squared difference between a game's result and
// 1 / (1 + 10^(-K * eval / 400)), K fitted first to the weights it starts from.
// Prints the weights as the initialiser of DefaultWeights (EvalWeights.cpp)
// and saves them after every pass as "name value..." lines (--save), which
// --load reads back to go on.
//   chess-tune positions.txt [--threads N] [--passes N] [--step N] [--load FILE] [--save FILE]
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "strong/Eval.h"
#include "strong/EvalWeights.h"
#include "strong/Position.h"
#include "strong/Psq.h"

namespace {

struct Sample {
  std::string fen;
  float result;  // White's view
};

struct Weight {
  const char* name;
  int* value;
  bool psq;  // the placement tables are built from it
};

// Games are written one after another: the last part of the file holds whole
// games that the fit never sees, so that its error on them tells overfitting.
struct Data {
  std::vector<Sample> train, check;
};

Data Load(const char* path) {
  std::ifstream in(path);
  if (!in) {
    std::cerr << "chess-tune: cannot read " << path << "\n";
    std::exit(2);
  }
  std::vector<Sample> all;
  std::string line;
  while (std::getline(in, line)) {
    const auto split = line.find(';');
    if (split == std::string::npos) continue;
    all.push_back({line.substr(0, split), std::stof(line.substr(split + 1))});
  }
  Data data;
  const std::size_t cut = all.size() - all.size() / 20;
  data.train.assign(all.begin(), all.begin() + static_cast<long>(cut));
  data.check.assign(all.begin() + static_cast<long>(cut), all.end());
  return data;
}

int WhiteEval(strong::Position& position, const Sample& sample) {
  position.SetFen(sample.fen);
  const int eval = strong::Evaluate(position);
  return position.SideToMove() == strong::White ? eval : -eval;
}

double Error(const std::vector<Sample>& samples, double k, int threads) {
  std::vector<double> sums(static_cast<std::size_t>(threads), 0.0);
  std::vector<std::thread> workers;
  for (int t = 0; t < threads; ++t) {
    workers.emplace_back([&, t] {
      strong::Position position;
      double sum = 0;
      for (std::size_t i = static_cast<std::size_t>(t); i < samples.size(); i += static_cast<std::size_t>(threads)) {
        const double expected = 1.0 / (1.0 + std::pow(10.0, -k * WhiteEval(position, samples[i]) / 400.0));
        const double miss = samples[i].result - expected;
        sum += miss * miss;
      }
      sums[static_cast<std::size_t>(t)] = sum;
    });
  }
  for (auto& worker : workers) worker.join();
  double total = 0;
  for (double s : sums) total += s;
  return total / static_cast<double>(samples.size());
}

double FitK(const std::vector<Sample>& samples, int threads) {
  double lo = 0.2, hi = 3.0;
  for (int i = 0; i < 30; ++i) {
    const double a = lo + (hi - lo) / 3, b = hi - (hi - lo) / 3;
    if (Error(samples, a, threads) < Error(samples, b, threads))
      hi = b;
    else
      lo = a;
  }
  return (lo + hi) / 2;
}

std::vector<Weight> Tunable() {
  std::vector<Weight> weights;
  strong::ForEachWeight(strong::Weights, [&](const char* name, int* values, std::size_t count, bool) {
    const bool psq = std::strncmp(name, "psq", 3) == 0 || std::strncmp(name, "pieceValue", 10) == 0;
    for (std::size_t i = 0; i < count; ++i) {
      // A pawn never stands on the first or last rank; the king's value cancels out.
      if (std::strncmp(name, "psq", 3) == 0 && i < 64 && (i < 8 || i >= 56)) continue;
      if (std::strncmp(name, "pieceValue", 10) == 0 && i == 5) continue;
      weights.push_back({name, values + i, psq});
    }
  });
  return weights;
}

void Save(const char* path) {
  std::ostringstream out;
  strong::ForEachWeight(strong::Weights, [&](const char* name, int* values, std::size_t count, bool) {
    out << name;
    for (std::size_t i = 0; i < count; ++i) out << ' ' << values[i];
    out << '\n';
  });
  const std::string temporary = std::string(path) + ".tmp";
  std::ofstream(temporary) << out.str();
  std::rename(temporary.c_str(), path);
}

void LoadWeights(const char* path) {
  std::ifstream in(path);
  if (!in) {
    std::cerr << "chess-tune: cannot read " << path << "\n";
    std::exit(2);
  }
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string name;
    fields >> name;
    strong::ForEachWeight(strong::Weights, [&](const char* field, int* values, std::size_t count, bool) {
      if (name != field) return;
      for (std::size_t i = 0; i < count; ++i) fields >> values[i];
    });
  }
  strong::BuildPsq();
}

// The weights as the source's initialiser, one field a line.
void Print(std::ostream& out) {
  strong::ForEachWeight(strong::Weights, [&](const char* name, int* values, std::size_t count, bool scores) {
    out << "    ." << name << " = ";
    if (std::strncmp(name, "psq", 3) == 0) {
      out << "{";
      for (std::size_t type = 0; type < 6; ++type) {
        out << (type ? ",\n" : "") << "{";
        for (std::size_t i = 0; i < 64; ++i) out << (i ? ", " : "") << values[type * 64 + i];
        out << "}";
      }
      out << "}";
    } else if (scores) {
      if (count > 2) out << "{";
      for (std::size_t i = 0; i < count; i += 2)
        out << (i ? ", " : "") << "S(" << values[i] << ", " << values[i + 1] << ")";
      if (count > 2) out << "}";
    } else {
      if (count > 1) out << "{";
      for (std::size_t i = 0; i < count; ++i) out << (i ? ", " : "") << values[i];
      if (count > 1) out << "}";
    }
    out << ",\n";
  });
}

int Number(const char* text, const char* what) {
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  if (end == text || *end != '\0' || value < 0 || value > 1000) {
    std::cerr << "chess-tune: " << what << " wants a number\n";
    std::exit(2);
  }
  return static_cast<int>(value);
}

}  // namespace

int main(int argc, char** argv) {
  const char* dataPath = nullptr;
  const char* loadPath = nullptr;
  const char* savePath = "tuned-weights.txt";
  int threads = 4, passes = 6, step = 2;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (i + 1 < argc && arg == "--threads") {
      threads = std::max(1, Number(argv[++i], "--threads"));
    } else if (i + 1 < argc && arg == "--passes") {
      passes = Number(argv[++i], "--passes");
    } else if (i + 1 < argc && arg == "--step") {
      step = std::max(1, Number(argv[++i], "--step"));
    } else if (i + 1 < argc && arg == "--load") {
      loadPath = argv[++i];
    } else if (i + 1 < argc && arg == "--save") {
      savePath = argv[++i];
    } else if (!dataPath && arg[0] != '-') {
      dataPath = argv[i];
    } else {
      std::cerr << "usage: chess-tune positions.txt [--threads N] [--passes N] [--step N] [--load FILE] [--save "
                   "FILE]\n";
      return 2;
    }
  }
  if (!dataPath) {
    std::cerr << "chess-tune: no positions given\n";
    return 2;
  }
  strong::InitPsq();
  if (loadPath) LoadWeights(loadPath);
  const Data data = Load(dataPath);
  std::cerr << data.train.size() << " positions to fit, " << data.check.size() << " held out\n";
  const double k = FitK(data.train, threads);
  double best = Error(data.train, k, threads);
  std::cerr << "K " << k << ", error " << best << ", held out " << Error(data.check, k, threads) << "\n";

  std::vector<Weight> weights = Tunable();
  for (int pass = 0; pass < passes; ++pass) {
    // Large steps first while they pay, then single ones.
    const int size = std::max(1, step >> std::min(pass, 8));
    int changed = 0;
    for (Weight& weight : weights) {
      for (int direction : {1, -1}) {
        bool moved = false;
        for (int tries = 0; tries < 8; ++tries) {
          *weight.value += direction * size;
          if (weight.psq) strong::BuildPsq();
          const double error = Error(data.train, k, threads);
          if (error < best) {
            best = error;
            moved = true;
            continue;
          }
          *weight.value -= direction * size;
          if (weight.psq) strong::BuildPsq();
          break;
        }
        if (moved) {
          ++changed;
          break;
        }
      }
    }
    Save(savePath);
    std::cerr << "pass " << pass + 1 << " step " << size << ": " << changed << " weights moved, error " << best
              << ", held out " << Error(data.check, k, threads) << "\n";
    if (changed == 0 && size == 1) break;
  }
  Print(std::cout);
  return 0;
}
