/*
 * Moves window messages between threads through one ThreadQueue per thread, found by thread id. A
 * cross-thread send queues an Item with a Reply and sleeps on the sender's own queue, while the
 * owner's pump takes the item, dispatches it and completes the Reply. Posted messages wait in a
 * second list that is drained after the sent one. The sender's queue mutex guards its Replies as
 * well as its lists, so one condition variable can signal both a result and incoming work.
 */
#include "messages.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>

#include "cstring.h"
#include "timers.h"
#include "window_data.h"

namespace uilayer {
namespace {

struct ThreadQueue;

// A message sent from another thread: the sender waits for done.
struct Reply {
  // The queue whose mutex guards done and result and whose condition variable is signalled. Shared
  // ownership keeps it alive until the reply is finished.
  std::shared_ptr<ThreadQueue> sender;
  bool done = false;
  LRESULT result = 0;
};

struct Item {
  HWND window;
  UINT message;
  WPARAM wparam;
  LPARAM lparam;
  std::shared_ptr<Reply> reply;  // null for posted and notify messages
};

struct ThreadQueue {
  std::mutex mutex;
  std::condition_variable wake;
  std::deque<Item> sent;  // handled before posted ones
  std::deque<Item> posted;
  // Ends a PumpFor wait when no message was queued; it stays set until PumpFor clears it.
  bool woken = false;
};

std::mutex g_queues_mutex;
std::map<std::thread::id, std::shared_ptr<ThreadQueue>>& Queues() {
  // Allocated once and never freed, so the map remains usable while other static objects are being
  // destroyed.
  static auto* queues = new std::map<std::thread::id, std::shared_ptr<ThreadQueue>>;
  return *queues;
}

// Creates the queue on first use, so messages can be queued for a thread before it has ever
// pumped.
std::shared_ptr<ThreadQueue> QueueOf(std::thread::id thread) {
  std::lock_guard<std::mutex> g(g_queues_mutex);
  auto& q = Queues()[thread];
  if (!q) q = std::make_shared<ThreadQueue>();
  return q;
}

std::shared_ptr<ThreadQueue> OwnQueue() {
  // Cached per thread, so the global map lock is taken once per thread here.
  thread_local std::shared_ptr<ThreadQueue> own = QueueOf(std::this_thread::get_id());
  return own;
}

// The owner thread of a live window; false when the window is gone.
bool OwnerOf(HWND window, std::thread::id* owner) {
  // The lock covers both the liveness check and the read of the owner, so the window cannot vanish
  // between them.
  std::lock_guard<std::recursive_mutex> g(TreeLock());
  if (!IsLiveWindow(window)) return false;
  *owner = window->owner;
  return true;
}

// Sets done under the mutex the sender waits with; otherwise the sender could miss the wake-up
// between testing done and going to sleep.
void Finish(const std::shared_ptr<Reply>& reply, LRESULT result) {
  if (!reply) return;
  std::lock_guard<std::mutex> g(reply->sender->mutex);
  reply->done = true;
  reply->result = result;
  reply->sender->wake.notify_all();
}

void Handle(const Item& item) {
  LRESULT result = Dispatch(item.window, item.message, item.wparam, item.lparam);
  Finish(item.reply, result);
}

// Takes one queued item of the calling thread; sent ones first.
bool TakeOne(ThreadQueue& q, Item* item) {
  std::lock_guard<std::mutex> g(q.mutex);
  // Posted items are considered only when no sent item is left.
  std::deque<Item>* from = !q.sent.empty() ? &q.sent : !q.posted.empty() ? &q.posted : nullptr;
  if (!from) return false;
  *item = from->front();
  from->pop_front();
  return true;
}

void Enqueue(std::thread::id owner, Item item) {
  // A reply decides the list: with one the item counts as sent, without one as posted.
  std::shared_ptr<ThreadQueue> q = QueueOf(owner);
  std::lock_guard<std::mutex> g(q->mutex);
  (item.reply ? q->sent : q->posted).push_back(std::move(item));
  q->wake.notify_all();
}

std::mutex g_names_mutex;
std::map<std::string, UINT> g_names;  // by upper-case name

}  // namespace

size_t PumpUntilIdle() {
  std::shared_ptr<ThreadQueue> q = OwnQueue();
  size_t handled = 0;
  for (;;) {
    // Due timers run before each queued item and once more before the loop finds the queues empty,
    // so a long queue does not hold them back.
    handled += FireDueTimers();
    Item item;
    if (!TakeOne(*q, &item)) break;
    Handle(item);
    ++handled;
  }
  return handled;
}

size_t PumpFor(int timeout_ms) {
  std::shared_ptr<ThreadQueue> q = OwnQueue();
  {
    std::unique_lock<std::mutex> g(q->mutex);
    // The condition is tested before sleeping, so work queued earlier returns at once. A negative
    // timeout counts as 0.
    q->wake.wait_for(g, std::chrono::milliseconds(timeout_ms < 0 ? 0 : timeout_ms),
                     [&] { return !q->sent.empty() || !q->posted.empty() || q->woken; });
    q->woken = false;
  }
  return PumpUntilIdle();
}

void ForgetWindowMessages(HWND window) {
  // Replies are collected here and finished after the locks are released, because Finish locks the
  // sender's queue, which may be the very one held in the loop.
  std::vector<std::shared_ptr<Reply>> orphaned;
  {
    std::lock_guard<std::mutex> g(g_queues_mutex);
    for (auto& entry : Queues()) {
      ThreadQueue& q = *entry.second;
      std::lock_guard<std::mutex> qg(q.mutex);
      for (std::deque<Item>* list : {&q.sent, &q.posted})
        for (auto it = list->begin(); it != list->end();) {
          if (it->window == window) {
            if (it->reply) orphaned.push_back(it->reply);
            it = list->erase(it);
          } else {
            ++it;
          }
        }
    }
  }
  for (auto& reply : orphaned) Finish(reply, 0);
}

void WakeThread(std::thread::id thread) {
  std::shared_ptr<ThreadQueue> q = QueueOf(thread);
  std::lock_guard<std::mutex> g(q->mutex);
  q->woken = true;
  q->wake.notify_all();
}

}  // namespace uilayer

LRESULT SendMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  std::thread::id owner;
  if (!uilayer::OwnerOf(window, &owner)) return 0;
  if (owner == std::this_thread::get_id()) return uilayer::Dispatch(window, message, wparam, lparam);
  auto own = uilayer::OwnQueue();
  auto reply = std::make_shared<uilayer::Reply>();
  reply->sender = own;
  uilayer::Enqueue(owner, {window, message, wparam, lparam, reply});
  // Messages sent to this thread's windows are handled while waiting, so two
  // threads sending to each other do not lock up.
  for (;;) {
    uilayer::Item incoming;
    {
      std::unique_lock<std::mutex> g(own->mutex);
      // Posted messages do not end this wait; they stay queued until the thread pumps.
      own->wake.wait(g, [&] { return reply->done || !own->sent.empty(); });
      // The result is checked first, so sent messages still queued at that moment are left for a
      // later pump or send.
      if (reply->done) return reply->result;
      incoming = own->sent.front();
      own->sent.pop_front();
    }
    // Runs without the queue lock, since the handler may itself send messages and so need that
    // lock.
    uilayer::Handle(incoming);
  }
}

BOOL PostMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  std::thread::id owner;
  if (!uilayer::OwnerOf(window, &owner)) return FALSE;
  uilayer::Enqueue(owner, {window, message, wparam, lparam, nullptr});
  return TRUE;
}

BOOL SendNotifyMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  std::thread::id owner;
  if (!uilayer::OwnerOf(window, &owner)) return FALSE;
  if (owner == std::this_thread::get_id()) {
    uilayer::Dispatch(window, message, wparam, lparam);
    return TRUE;
  }
  // Ahead of posted messages, as a sent message is, but nobody waits.
  std::shared_ptr<uilayer::ThreadQueue> q = uilayer::QueueOf(owner);
  std::lock_guard<std::mutex> g(q->mutex);
  // Pushed directly because Enqueue would file an item without a reply under posted.
  q->sent.push_back({window, message, wparam, lparam, nullptr});
  q->wake.notify_all();
  return TRUE;
}

UINT RegisterWindowMessage(const char* name) {
  if (!name || !*name) return 0;
  std::string key = name;
  for (char& c : key) c = uilayer::AsciiUpper(c);
  std::lock_guard<std::mutex> g(uilayer::g_names_mutex);
  auto found = uilayer::g_names.find(key);
  if (found != uilayer::g_names.end()) return found->second;
  // Names are never removed, so the map size gives an unused number: the first name gets 0xC000,
  // the second 0xC001.
  UINT id = 0xC000 + static_cast<UINT>(uilayer::g_names.size());
  uilayer::g_names[key] = id;
  return id;
}
