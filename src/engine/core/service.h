// The base of an interface that is implemented elsewhere: a platform service, or a port to a later layer.
#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>

#include "engine/core/per_run.h"
#include "engine/core/type_name.h"

namespace coloring {

template <class Interface>
class Service {
 public:
  // For the rest of the run, or until the implementation is destroyed.
  static void Connect(Interface& implementation) { *_connected = &implementation; }

  static Interface& Get() {
    if (!*_connected) throw std::logic_error("Nothing is connected to " + TypeName(typeid(Interface)));
    return *Find();
  }

  // Null while nothing is connected.
  static Interface* Find() { return static_cast<Interface*>(*_connected); }

  Service() = default;
  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;
  virtual ~Service() {
    if (RunStorage::Exists() && *_connected == this) *_connected = nullptr;
  }

 private:
  static inline PerRun<Service*> _connected;
};

}  // namespace coloring
