/*
 * Turns the contacts reported in each physics scan into enter, stay and exit calls on components.
 * BeginScan starts a new scan number, Touch and AddContact stamp the pairs they see with it, and
 * EndScanAndDispatch treats a pair with an older stamp as ended. Pairs live in a dense list, with
 * a map from collider pair to list position that has to change along with it. Handlers may change
 * the objects and pairs involved, so events hold Refs that are looked up again before use.
 */
#include "engine/physics/contact_events.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace engine {
namespace {

bool Receives(const GameObject& go) {
  return go.activeInHierarchy() && !go.IsDestroyPending();
}

// The components are gathered as Refs first, because a handler may add or remove components and
// upset a direct loop. Each is checked again just before its call, so one disabled by an earlier
// handler is skipped.
template <typename Fn>
void ForEachReceiver(const Ref<GameObject>& ref, Fn&& fn) {
  GameObject* go = ref.Get();
  if (!go || !Receives(*go)) return;
  std::vector<Ref<Component>> targets;
  targets.reserve(go->components().size());
  for (const auto& c : go->components()) targets.emplace_back(c.get());
  for (auto& ref : targets) {
    Component* c = ref.Get();
    if (c && c->isActiveAndEnabled()) fn(*c);
  }
}

ContactPoint Flipped(const ContactPoint& p) {
  ContactPoint f = p;
  f.normal = -p.normal;
  f.thisCollider = p.otherCollider;
  f.otherCollider = p.thisCollider;
  return f;
}

}  // namespace

// Ordering by address gives (a, b) and (b, a) the same key.
ContactEvents::Key ContactEvents::MakeKey(const Collider& a, const Collider& b) {
  return &a < &b ? Key{&a, &b} : Key{&b, &a};
}

void ContactEvents::BeginScan() {
  ++scan_;
}

// The reference returned lasts only until the list next grows or shrinks.
ContactEvents::Pair& ContactEvents::FindOrAdd(Collider& a, Collider& b, bool trigger,
                                              bool& swapped) {
  Key key = MakeKey(a, b);
  auto it = index_.find(key);
  Pair* pair;
  if (it == index_.end()) {
    index_.emplace(key, pairs_.size());
    Pair p{&a, &b, Ref<Collider>(&a), Ref<Collider>(&b), nextId_++, scan_, trigger, false, {}, {}};
    pairs_.push_back(std::move(p));
    pair = &pairs_.back();
  } else {
    pair = &pairs_[it->second];
    // The first report in a scan drops the contacts of the scan before; later reports in the same
    // scan add to them.
    if (pair->lastSeen != scan_) {
      pair->contacts.clear();
      pair->lastSeen = scan_;
    }
  }
  pair->trigger = trigger;
  // A pair keeps the order in which it was first reported. When the two arrive the other way
  // round, the caller has to flip its data to match.
  swapped = pair->a != &a;
  return *pair;
}

void ContactEvents::Touch(Collider& a, Collider& b, bool trigger) {
  bool swapped = false;
  FindOrAdd(a, b, trigger, swapped);
}

void ContactEvents::AddContact(Collider& a, Collider& b, const ContactPoint& pointOnA,
                               const glm::vec3& relativeVelocityOfA) {
  bool swapped = false;
  Pair& pair = FindOrAdd(a, b, false, swapped);
  if (pair.contacts.empty())
    pair.relativeVelocity = swapped ? -relativeVelocityOfA : relativeVelocityOfA;
  pair.contacts.push_back(swapped ? Flipped(pointOnA) : pointOnA);
}

// The last pair fills the gap, so nothing else shifts: erasing slot 1 of 4 moves slot 3 into it
// and repoints that key. The erased pair's key goes first, while its slot still holds it.
void ContactEvents::ErasePair(std::size_t index) {
  index_.erase(MakeKey(*pairs_[index].a, *pairs_[index].b));
  if (index + 1 != pairs_.size()) {
    pairs_[index] = std::move(pairs_.back());
    index_[MakeKey(*pairs_[index].a, *pairs_[index].b)] = index;
  }
  pairs_.pop_back();
}

void ContactEvents::EndScanAndDispatch() {
  queue_.clear();
  // Exits first, so a body moving from one zone to the next leaves before it enters.
  for (std::size_t i = 0; i < pairs_.size();) {
    Pair& p = pairs_[i];
    if (p.lastSeen == scan_) {
      ++i;
      continue;
    }
    // A pair whose enter never went out ends silently.
    if (p.entered) queue_.push_back({Kind::Exit, p.trigger, p.id, p.refA, p.refB, {}, {}});
    // i stays put, since the pair moved into this slot has not been checked yet.
    ErasePair(i);
  }
  for (Pair& p : pairs_) {
    Kind kind = p.entered ? Kind::Stay : Kind::Enter;
    queue_.push_back({kind, p.trigger, p.id, p.refA, p.refB, p.contacts, p.relativeVelocity});
  }
  // Delivery runs from a local copy because handlers may come back into RemoveCollider or Clear,
  // which change the members.
  std::vector<Event> events;
  events.swap(queue_);
  for (const Event& e : events) {
    if (e.kind != Kind::Exit) {
      // A handler may have ended the pair meanwhile; a pair counts as
      // entered (and owes an exit) only once its enter went out.
      Pair* p = LivePair(e);
      if (!p) continue;
      // Set before delivery, so a handler that removes a collider during its own enter still
      // causes the matching exit.
      p->entered = true;
    }
    Deliver(e);
  }
}

ContactEvents::Pair* ContactEvents::LivePair(const Event& e) {
  Collider* a = e.a.Get();
  Collider* b = e.b.Get();
  if (!a || !b) return nullptr;
  auto it = index_.find(MakeKey(*a, *b));
  // The id tells this pair from a later one between the same two colliders, which would have the
  // same key.
  if (it == index_.end() || pairs_[it->second].id != e.pairId) return nullptr;
  return &pairs_[it->second];
}

// Sends the exits at once rather than at the end of a scan, so both colliders must still be alive.
// All pairs are erased before the first handler runs, so handlers find the lists consistent.
void ContactEvents::RemoveCollider(Collider& c) {
  std::vector<Event> exits;
  for (std::size_t i = 0; i < pairs_.size();) {
    Pair& p = pairs_[i];
    if (p.a != &c && p.b != &c) {
      ++i;
      continue;
    }
    if (p.entered) exits.push_back({Kind::Exit, p.trigger, p.id, p.refA, p.refB, {}, {}});
    ErasePair(i);
  }
  for (const Event& e : exits) Deliver(e);
}

// Forgets the pairs without sending exits.
void ContactEvents::Clear() {
  pairs_.clear();
  index_.clear();
  queue_.clear();
}

// True only once the enter event went out, not as soon as a scan has seen the pair.
bool ContactEvents::IsTouching(const Collider& a, const Collider& b) const {
  auto it = index_.find(MakeKey(a, b));
  return it != index_.end() && pairs_[it->second].entered;
}

void ContactEvents::Deliver(const Event& e) {
  Collider* a = e.a.Get();
  Collider* b = e.b.Get();
  if (!a || !b) return;
  DeliverTo(*a, *b, e, true);
  // Handlers on the first side may have destroyed either collider.
  a = e.a.Get();
  b = e.b.Get();
  if (!a || !b) return;
  DeliverTo(*b, *a, e, false);
}

void ContactEvents::DeliverTo(Collider& self, Collider& other, const Event& e, bool selfIsA) {
  Ref<GameObject> objects[2] = {Ref<GameObject>(&self.gameObject()), nullptr};
  // The body's object is a second receiver only when it differs from the collider's; otherwise its
  // components would be called twice.
  if (Rigidbody* rb = self.attachedRigidbody(); rb && &rb->gameObject() != &self.gameObject()) {
    objects[1] = Ref<GameObject>(&rb->gameObject());
  }
  Ref<Collider> otherRef(&other);
  if (e.trigger) {
    for (const Ref<GameObject>& go : objects) {
      ForEachReceiver(go, [&](Component& c) {
        Collider* o = otherRef.Get();
        if (!o) return;
        switch (e.kind) {
          case Kind::Enter:
            c.OnTriggerEnter(*o);
            break;
          case Kind::Stay:
            c.OnTriggerStay(*o);
            break;
          case Kind::Exit:
            c.OnTriggerExit(*o);
            break;
        }
      });
    }
    return;
  }
  Collision collision;
  collision.collider = &other;
  collision.rigidbody = other.attachedRigidbody();
  collision.gameObject = &other.gameObject();
  // Velocity and contacts are stored as seen from a, so b's side gets them negated and flipped.
  collision.relativeVelocity = selfIsA ? e.relativeVelocity : -e.relativeVelocity;
  collision.contacts.reserve(e.contacts.size());
  for (const ContactPoint& p : e.contacts) collision.contacts.push_back(selfIsA ? p : Flipped(p));
  for (const Ref<GameObject>& go : objects) {
    ForEachReceiver(go, [&](Component& c) {
      // The collision holds plain pointers to the other collider, so delivery stops once a handler
      // has destroyed it.
      if (!otherRef.Get()) return;
      switch (e.kind) {
        case Kind::Enter:
          c.OnCollisionEnter(collision);
          break;
        case Kind::Stay:
          c.OnCollisionStay(collision);
          break;
        case Kind::Exit:
          c.OnCollisionExit(collision);
          break;
      }
    });
  }
}

}  // namespace engine
