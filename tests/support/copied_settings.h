#pragma once
// A table row for tests of what Runtime::Instantiate copies: one kind of
// component, added to an object with every setting changed from its default,
// and the settings structs (its own and its bases') to compare on the copy.
//
//   CopiedKind::Of<Text, Text, Graphic>("Text", [](Text& t) { t.SetFontSize(12); ... });
//
// The first type is the component; the others are the classes whose
// settings() are compared (none: the component's own).
// The check expects each listed class's settings() to equal the original's
// and to differ from that class's default settings (so that a fill that
// forgot its work does not pass). Optional steps prepare the object, disturb
// the original's run state before the copy, and check that the copy did not
// take it (or kept a reference it must keep).

#include <cxxabi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"

namespace engine::testing {

struct CopiedKind {
  std::string name;
  // Optional: adds what the component needs on its object.
  std::function<void(GameObject& original)> prepare;
  // Adds the component, filled, to the original.
  std::function<void(GameObject&)> add;
  // Compares the copy's settings with the original's.
  std::function<void(const GameObject& original, const GameObject& copy)> check;
  // Optional: runs on the original once it is awake, before the copy.
  std::function<void(GameObject& original)> disturb;
  // Optional: further expectations on the copy (run state, kept references).
  std::function<void(const GameObject& original, const GameObject& copy)> expect;

  template <typename T, typename... Views>
  static CopiedKind Of(std::string name, std::function<void(T&)> fill) {
    static_assert(
        sizeof...(Views) > 0 || requires(const T& t) { t.settings(); },
        "a kind needs at least one class with settings()");
    CopiedKind kind;
    kind.name = std::move(name);
    kind.add = [fill](GameObject& go) { go.AddComponentWith<T>([&](T& c) { fill(c); }); };
    kind.check = [](const GameObject& original, const GameObject& copy) {
      const T* a = original.GetComponent<T>();
      const T* b = copy.GetComponent<T>();
      ASSERT_NE(a, nullptr);
      ASSERT_NE(b, nullptr) << "the copy has no such component";
      if constexpr (sizeof...(Views) == 0) {
        ExpectSameSettings<T>(*a, *b);
      } else {
        (ExpectSameSettings<Views>(*a, *b), ...);
      }
    };
    return kind;
  }

  // Builds the original on `original`, instantiates it and checks the copy.
  void Run(Runtime& runtime, GameObject& original) const {
    if (prepare) prepare(original);
    add(original);
    if (disturb) disturb(original);
    GameObject& copy = runtime.Instantiate(original);
    check(original, copy);
    if (expect) expect(original, copy);
  }

  CopiedKind& Prepare(std::function<void(GameObject&)> fn) {
    prepare = std::move(fn);
    return *this;
  }
  CopiedKind& Disturb(std::function<void(GameObject&)> fn) {
    disturb = std::move(fn);
    return *this;
  }
  CopiedKind& Expect(std::function<void(const GameObject&, const GameObject&)> fn) {
    expect = std::move(fn);
    return *this;
  }

 private:
  static std::string ClassName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
  }

  template <typename View, typename T>
  static void ExpectSameSettings(const T& original, const T& copy) {
    const auto& a = static_cast<const View&>(original).View::settings();
    const auto& b = static_cast<const View&>(copy).View::settings();
    const std::string view = ClassName(typeid(View));
    EXPECT_TRUE(a == b) << "the copy's " << view << " settings differ from the original's";
    EXPECT_FALSE(a == typename View::Settings{})
        << "the fill left the " << view << " settings at their defaults";
  }
};

inline void PrintTo(const CopiedKind& kind, std::ostream* os) {
  *os << kind.name;
}

}  // namespace engine::testing
