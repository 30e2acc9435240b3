#pragma once

#include <array>
#include <cstddef>
#include <type_traits>

// How the sections of the game-wide values list their members, for the dumps and for the
// build's check that none is left out.
//
// A section's static `fields(f)` calls f once for every member, in declaration order:
//   f(name, &S::member)        a value, dumped under `name`
//   f(kNotDumped, &S::member)  a value dumps leave out
//   f(&S::member)              a section of its own, listed by its own `fields`
//   f(names, &S::member)       a group of like values (its type lists them in kMembers),
//                              dumped under `names`, one for each of kMembers; a null
//                              name leaves that one out
// checkFields<S>() stops the build when a list misses a member.

namespace state {

struct NotDumped {};
inline constexpr NotDumped kNotDumped{};

template <std::size_t N>
using FieldNames = std::array<const char*, N>;

namespace fields_detail {

// Converts to any member's type, so that T{AnyMember{}, ...} counts T's members.
struct AnyMember {
    template <class T>
    operator T() const;  // only ever named unevaluated
};

}  // namespace fields_detail

// The number of members of the aggregate T: the longest brace list that initialises it.
template <class T, class... Seen>
consteval std::size_t memberCount() {
    if constexpr (requires { T{Seen{}..., fields_detail::AnyMember{}}; }) {
        return memberCount<T, Seen..., fields_detail::AnyMember>();
    } else {
        return sizeof...(Seen);
    }
}

// The number of members S::fields lists.
template <class S>
consteval std::size_t listedCount() {
    std::size_t n = 0;
    S::fields([&n](const auto&...) { ++n; });
    return n;
}

template <class S>
consteval bool checkFields();

namespace fields_detail {

template <class Owner, class T>
constexpr void checkEntry(const char*, T Owner::*) {}

template <class Owner, class T>
constexpr void checkEntry(NotDumped, T Owner::*) {}

template <class Owner, class Section>
constexpr void checkEntry(Section Owner::*) {
    static_assert(checkFields<Section>());
}

template <std::size_t N, class Owner, class Group>
constexpr void checkEntry(const FieldNames<N>&, Group Owner::*) {
    static_assert(Group::kMembers.size() == memberCount<Group>(),
                  "every member of a group needs a place in its kMembers");
    static_assert(N == Group::kMembers.size(), "every member of a group needs a dump name");
}

}  // namespace fields_detail

template <class S>
consteval bool checkFields() {
    static_assert(listedCount<S>() == memberCount<S>(),
                  "every member of a section needs a line in its fields()");
    S::fields([](const auto&... entry) { fields_detail::checkEntry(entry...); });
    return true;
}

// Calls f(name, member) for every value of `s` in its fields' order, sections opened and
// groups spread; the name is a const char*, or kNotDumped for a value dumps leave out.
// `s` may be const.
template <class S, class F>
void walkFields(S& s, F& f);

namespace fields_detail {

template <class S, class F, class Owner, class T>
void walkEntry(S& s, F& f, const char* name, T Owner::*member) {
    f(name, s.*member);
}

template <class S, class F, class Owner, class T>
void walkEntry(S& s, F& f, NotDumped, T Owner::*member) {
    f(kNotDumped, s.*member);
}

template <class S, class F, class Owner, class Section>
void walkEntry(S& s, F& f, Section Owner::*member) {
    walkFields(s.*member, f);
}

template <class S, class F, std::size_t N, class Owner, class Group>
void walkEntry(S& s, F& f, const FieldNames<N>& names, Group Owner::*member) {
    auto& group = s.*member;
    for (std::size_t i = 0; i < N; ++i) {
        auto& value = group.*Group::kMembers[i];
        if (names[i] != nullptr) {
            f(names[i], value);
        } else {
            f(kNotDumped, value);
        }
    }
}

}  // namespace fields_detail

template <class S, class F>
void walkFields(S& s, F& f) {
    std::remove_const_t<S>::fields(
        [&](const auto&... entry) { fields_detail::walkEntry(s, f, entry...); });
}

}  // namespace state
