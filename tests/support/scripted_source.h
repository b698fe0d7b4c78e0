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
    ScriptedSource(std::initializer_list<int> faces) { push(faces); }

    void push(std::initializer_list<int> faces) {
        for (int f : faces) m_values.push_back(valueForFace(f));
    }
    void pushRepeated(int face, std::size_t count) {
        m_values.insert(m_values.end(), count, valueForFace(face));
    }

    double next() override {
        if (m_next >= m_values.size()) throw std::logic_error("scripted source exhausted");
        return m_values[m_next++];
    }
    std::size_t drawn() const { return m_next; }
    std::size_t remaining() const { return m_values.size() - m_next; }

    // n = r x 2e9 = face - 1, which gives that face in both modes.
    static double valueForFace(int face) { return (face - 1) / 2e9; }

  private:
    std::vector<double> m_values;
    std::size_t m_next = 0;
};

}  // namespace testing_support
