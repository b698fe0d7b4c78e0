// A uniform source that replays scripted faces, so tests fix every die.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <vector>

#include "engine/dice.h"

namespace testing_support {

class ScriptedSource final : public engine::UniformSource {
  public:
    ScriptedSource() = default;
    // Faces as the generators return them (1..6 or 1..8; 8 is a D8 zero).
    ScriptedSource(std::initializer_list<int> faces) { Push(faces); }

    void Push(std::initializer_list<int> faces) {
        for (int f : faces) values_.push_back(ValueForFace(f));
    }
    void PushRepeated(int face, std::size_t count) {
        values_.insert(values_.end(), count, ValueForFace(face));
    }
    void PushValue(double r) { values_.push_back(r); }

    double Next() override {
        if (next_ >= values_.size()) throw std::logic_error("scripted source exhausted");
        return values_[next_++];
    }
    std::size_t Drawn() const { return next_; }
    std::size_t Remaining() const { return values_.size() - next_; }

    // n = r x 2e9 = face - 1, which gives that face in both modes.
    static double ValueForFace(int face) { return (face - 1) / 2e9; }

  private:
    std::vector<double> values_;
    std::size_t next_ = 0;
};

}  // namespace testing_support
