#pragma once
// SDK callbacks that reach a component only through the main thread. An
// advertisement SDK may call back on any thread; the wrapper copies the
// arguments, posts the call to engine::MainThreadDispatcher and runs it there
// only if the component still exists. So a handler never touches game state
// off the main thread, and never a destroyed component.
//
//   sdk.Initialize(options, PostedCallback(this, &MediationSdkAdapter::OnSdkInitialized));

#include <type_traits>
#include <utility>

#include "engine/core/main_thread_dispatcher.h"
#include "engine/core/object.h"

namespace frame {

template <typename T, typename... Params>
auto PostedCallback(T* self, void (T::*handler)(Params...)) {
  return [target = engine::Ref<T>(self), handler](auto&&... args) {
    engine::MainThreadDispatcher::Post(
        [target, handler, ... copies = std::decay_t<decltype(args)>(args)] {
          if (T* live = target.Get()) (live->*handler)(copies...);
        });
  };
}

}  // namespace frame
