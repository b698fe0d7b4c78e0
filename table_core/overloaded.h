// A visitor from lambdas, for the record and message variants.
#pragma once

namespace table_core {

template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
// Needed until every compiler deduces an aggregate's arguments (clang 14
// does not).
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

}  // namespace table_core
