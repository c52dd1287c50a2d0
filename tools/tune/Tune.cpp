// chess-tune: fits the full-strength evaluation's weights to game results by
// a local search (each weight stepped up or down while the error falls). The
// error is the mean squared difference between a game's result and
// 1 / (1 + 10^(-K * eval / 400)), K fitted first to the weights it starts from.
// Prints the weights as the initialiser of DefaultWeights (EvalWeights.cpp)
// and saves them after every pass as "name value..." lines (--save), which
// --load reads back to go on.
//   chess-tune positions.txt [--threads N] [--passes N] [--step N] [--no-tables] [--load FILE]
//        [--save FILE]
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

#include "../ToolArguments.h"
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
  // For the placement tables' entries and the piece values: which (index -1: the value).
  bool placement = false;
  int type = 0, index = 0;
  bool middlegame = false;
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

double Expected(double k, double eval) { return 1.0 / (1.0 + std::pow(10.0, -k * eval / 400.0)); }

// Every sample's evaluation (White's view) with the weights as they are.
std::vector<double> Evals(const std::vector<Sample>& samples, int threads) {
  std::vector<double> evals(samples.size());
  std::vector<std::thread> workers;
  for (int t = 0; t < threads; ++t) {
    workers.emplace_back([&, t] {
      strong::Position position;
      for (std::size_t i = static_cast<std::size_t>(t); i < samples.size(); i += static_cast<std::size_t>(threads))
        evals[i] = WhiteEval(position, samples[i]);
    });
  }
  for (auto& worker : workers) worker.join();
  return evals;
}

double Error(const std::vector<Sample>& samples, const std::vector<double>& evals, double k) {
  double sum = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const double miss = samples[i].result - Expected(k, evals[i]);
    sum += miss * miss;
  }
  return sum / static_cast<double>(samples.size());
}

double Error(const std::vector<Sample>& samples, double k, int threads) {
  return Error(samples, Evals(samples, threads), k);
}

double FitK(const std::vector<Sample>& samples, int threads) {
  const std::vector<double> evals = Evals(samples, threads);
  double lo = 0.2, hi = 3.0;
  for (int i = 0; i < 40; ++i) {
    const double a = lo + (hi - lo) / 3, b = hi - (hi - lo) / 3;
    if (Error(samples, evals, a) < Error(samples, evals, b))
      hi = b;
    else
      lo = a;
  }
  return (lo + hi) / 2;
}

// A placement entry or a piece value enters the evaluation only through the
// position's placement sums: its step is weighed on the positions that hold
// such a piece, by the phase and the evaluation's scaling, without evaluating
// them again. The full evaluation re-syncs the values after each pass.
class PlacementModel {
 public:
  PlacementModel(const std::vector<Sample>& samples, std::vector<double> evals, double k)
      : samples_(samples), evals_(std::move(evals)), k_(k), info_(samples.size()) {
    strong::Position position;
    for (std::size_t i = 0; i < samples.size(); ++i) {
      position.SetFen(samples[i].fen);
      Info& info = info_[i];
      info.phase = std::min(position.Phase(), 24);
      info.insufficient = position.InsufficientMaterial();
      for (int color : {strong::White, strong::Black}) {
        info.pawns[color] = position.Pieces(color, strong::Pawn) != 0;
        info.material[color] =
            3 * strong::Count(position.Pieces(color, strong::Knight) | position.Pieces(color, strong::Bishop)) +
            5 * strong::Count(position.Pieces(color, strong::Rook)) +
            9 * strong::Count(position.Pieces(color, strong::Queen));
      }
      for (int square = 0; square < 64; ++square) {
        const int piece = position.PieceOn(square);
        if (piece == strong::NoPiece) continue;
        const int type = strong::TypeOf(piece);
        const bool white = strong::ColorOf(piece) == strong::White;
        hits_[type][white ? square ^ 56 : square].push_back({static_cast<std::uint32_t>(i), white ? 1 : -1});
      }
    }
    sse_ = Error(samples_, evals_, k_) * static_cast<double>(samples_.size());
  }

  double MeanError() const { return sse_ / static_cast<double>(samples_.size()); }
  void Resync(std::vector<double> evals) {
    evals_ = std::move(evals);
    sse_ = Error(samples_, evals_, k_) * static_cast<double>(samples_.size());
  }

  // Tries `change` on a table entry (index 0..63) or on the piece's value
  // (index -1); keeps the change's effect on the values when it lowers the error.
  bool Try(int type, int index, bool middlegame, int change) {
    double delta = 0;
    Visit(type, index, [&](const Hit& hit) {
      const double before = evals_[hit.sample];
      const double after = before + Shift(hit, middlegame, change, before);
      const double r = samples_[hit.sample].result;
      const double a = r - Expected(k_, after), b = r - Expected(k_, before);
      delta += a * a - b * b;
    });
    if (delta >= 0) return false;
    Visit(type, index,
          [&](const Hit& hit) { evals_[hit.sample] += Shift(hit, middlegame, change, evals_[hit.sample]); });
    sse_ += delta;
    return true;
  }

 private:
  struct Hit {
    std::uint32_t sample;
    int sign;
  };
  struct Info {
    int phase = 0;
    bool insufficient = false;
    bool pawns[2] = {};
    int material[2] = {};
  };

  template <class F>
  void Visit(int type, int index, F f) const {
    for (int square = index < 0 ? 0 : index; square < (index < 0 ? 64 : index + 1); ++square)
      for (const Hit& hit : hits_[type][square]) f(hit);
  }

  // What the evaluation's blend and scaling make of a step in a placement sum.
  double Shift(const Hit& hit, bool middlegame, int change, double eval) const {
    const Info& info = info_[hit.sample];
    if (info.insufficient) return 0;
    double scale = 1;
    const int strong = eval > 0 ? strong::White : strong::Black;
    if (!info.pawns[strong]) {
      const int margin = info.material[strong] - info.material[strong ^ 1];
      if (margin <= 3)
        scale = 1.0 / 8;
      else if (margin <= 4 && !info.pawns[strong ^ 1])
        scale = 1.0 / 2;
    }
    const int share = middlegame ? info.phase : 24 - info.phase;
    return hit.sign * change * share / 24.0 * scale;
  }

  const std::vector<Sample>& samples_;
  std::vector<double> evals_;
  double k_;
  std::vector<Info> info_;
  std::vector<Hit> hits_[6][64];
  double sse_ = 0;
};

std::vector<Weight> Tunable() {
  std::vector<Weight> weights;
  strong::ForEachWeight(strong::Weights, [&](const char* name, int* values, std::size_t count, bool) {
    const bool table = std::strncmp(name, "psq", 3) == 0, value = std::strncmp(name, "pieceValue", 10) == 0;
    for (std::size_t i = 0; i < count; ++i) {
      Weight weight{name, values + i};
      if (table || value) {
        weight.placement = true;
        weight.middlegame = std::strstr(name, "Mg") != nullptr;
        weight.type = static_cast<int>(table ? i / 64 : i);
        weight.index = table ? static_cast<int>(i % 64) : -1;
        // A pawn never stands on the first or last rank; the king's value cancels out.
        if (table && weight.type == strong::Pawn && (weight.index < 8 || weight.index >= 56)) continue;
        if (value && weight.type == strong::King) continue;
      }
      weights.push_back(weight);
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

int Number(const char* text, const char* what) { return NumberArgument("chess-tune", text, what, 1000); }

}  // namespace

int main(int argc, char** argv) {
  const char* dataPath = nullptr;
  const char* loadPath = nullptr;
  const char* savePath = "tuned-weights.txt";
  int threads = 4, passes = 6, step = 2;
  bool tables = true;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (i + 1 < argc && arg == "--threads") {
      threads = std::max(1, Number(argv[++i], "--threads"));
    } else if (i + 1 < argc && arg == "--passes") {
      passes = Number(argv[++i], "--passes");
    } else if (i + 1 < argc && arg == "--step") {
      step = std::max(1, Number(argv[++i], "--step"));
    } else if (arg == "--no-tables") {
      tables = false;
    } else if (i + 1 < argc && arg == "--load") {
      loadPath = argv[++i];
    } else if (i + 1 < argc && arg == "--save") {
      savePath = argv[++i];
    } else if (!dataPath && arg[0] != '-') {
      dataPath = argv[i];
    } else {
      std::cerr << "usage: chess-tune positions.txt [--threads N] [--passes N] [--step N] [--no-tables] [--load FILE] "
                   "[--save FILE]\n";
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

  const std::vector<Weight> weights = Tunable();
  PlacementModel model(data.train, Evals(data.train, threads), k);
  for (int pass = 0; pass < passes; ++pass) {
    // Large steps first while they pay, then single ones.
    const int size = std::max(1, step >> std::min(pass, 8));
    int changed = 0;
    // The placement weights are cheap to weigh: a few rounds of them first.
    for (int round = 0; round < 4; ++round) {
      int moved = 0;
      for (const Weight& weight : weights) {
        if (!weight.placement || (!tables && weight.index >= 0)) continue;
        for (int direction : {1, -1}) {
          int steps = 0;
          while (steps < 8 && model.Try(weight.type, weight.index, weight.middlegame, direction * size)) ++steps;
          *weight.value += direction * size * steps;
          if (steps) {
            ++moved;
            break;
          }
        }
      }
      changed += moved;
      std::cerr << "  placement round " << round + 1 << ": " << moved << " moved, error about " << model.MeanError()
                << "\n";
      if (moved == 0) break;
    }
    strong::BuildPsq();
    std::vector<double> evals = Evals(data.train, threads);
    best = Error(data.train, evals, k);
    std::cerr << "  placement weights fitted: error " << best << "\n";
    for (const Weight& weight : weights) {
      if (weight.placement) continue;
      for (int direction : {1, -1}) {
        bool moved = false;
        for (int tries = 0; tries < 8; ++tries) {
          *weight.value += direction * size;
          std::vector<double> trial = Evals(data.train, threads);
          const double error = Error(data.train, trial, k);
          if (error < best) {
            best = error;
            evals = std::move(trial);
            moved = true;
            continue;
          }
          *weight.value -= direction * size;
          break;
        }
        if (moved) {
          ++changed;
          break;
        }
      }
    }
    model.Resync(std::move(evals));
    Save(savePath);
    std::cerr << "pass " << pass + 1 << " step " << size << ": " << changed << " weights moved, error " << best
              << ", held out " << Error(data.check, k, threads) << "\n";
    if (changed == 0 && size == 1) break;
  }
  Print(std::cout);
  return 0;
}
