/*
 * Loads one document with libcurl and reduces every outcome to a body, an error text and the
 * throttling data. The source becomes a URL handle, the transfer is driven through the multi
 * interface so that another thread can wake it, and a callback collects the body up to the limit.
 * The transfer's own code is judged before the HTTP status.
 */
#include "platform/desktop/download.h"

#include <curl/curl.h>
#include <fmt/core.h>
#include <strings.h>

#include <filesystem>

#include "engine/core/owned.h"

namespace coloring {
namespace {

constexpr long kOk = 200;
constexpr long kTooManyRequests = 429;
constexpr long kMaxRedirects = 5;
constexpr int kPollMilliseconds = 1000;

bool SetUrl(CURLU* url, const std::string& source) {
  // Whatever lacks "://" is taken as a path.
  if (source.find("://") != std::string::npos) return curl_url_set(url, CURLUPART_URL, source.c_str(), 0) == CURLUE_OK;

  std::error_code ignored;
  std::string escaped = "file://";
  for (const char byte : std::filesystem::absolute(source, ignored).string()) {
    escaped += byte == '/' ? "/" : fmt::format("%{:02X}", static_cast<unsigned char>(byte));
  }
  return curl_url_set(url, CURLUPART_URL, escaped.c_str(), 0) == CURLUE_OK;
}

// Refers to the caller's text, which must stay in place until the transfer has ended.
struct Body {
  std::string& text;
  std::size_t maxBytes;

  static std::size_t Append(char* data, std::size_t /*one*/, std::size_t size, void* self) {
    Body& body = *static_cast<Body*>(self);
    // Checked before appending, so the text never exceeds the limit: with 90 of 100 bytes used, 10
    // more fit and 11 end the transfer with a write error.
    if (body.text.size() + size > body.maxBytes) return CURL_WRITEFUNC_ERROR;
    body.text.append(data, size);
    return size;
  }
};

// As curl_easy_perform, but a stop request wakes it.
CURLcode Perform(CURL* transfer, const std::stop_token& stop) {
  const Owned<CURLM, curl_multi_cleanup> multi(curl_multi_init());
  // Declared after the handle and so destroyed before it: no wake-up can reach a handle that has
  // been freed.
  const std::stop_callback wake(stop, [&] { curl_multi_wakeup(multi.get()); });
  curl_multi_add_handle(multi.get(), transfer);
  int count = 0;
  while (!stop.stop_requested() && curl_multi_perform(multi.get(), &count) == CURLM_OK && count > 0) {
    // A wake-up that comes between the loop's test and this call is not lost; the poll then
    // returns at once.
    curl_multi_poll(multi.get(), nullptr, 0, kPollMilliseconds, nullptr);
  }
  // There is no message if the loop ended before the transfer did, as after a stop request.
  const CURLMsg* done = curl_multi_info_read(multi.get(), &count);
  // Copied out now, because removing the handle invalidates the message.
  const CURLcode code = done ? done->data.result : CURLE_ABORTED_BY_CALLBACK;
  curl_multi_remove_handle(multi.get(), transfer);
  return code;
}

}  // namespace

DownloadResult Download(const std::string& source, DownloadLimits limits, const std::stop_token& stop) {
  const Owned<CURLU, curl_url_cleanup> url(curl_url());
  if (!SetUrl(url.get(), source)) return {.error = "not a usable address: " + source};

  DownloadResult result;
  Body body{result.body, limits.maxBytes};
  const bool isSecure = strncasecmp(source.c_str(), "https:", 6) == 0;
  const Owned<CURL, curl_easy_cleanup> owner(curl_easy_init());
  CURL* transfer = owner.get();
  curl_easy_setopt(transfer, CURLOPT_CURLU, url.get());
  curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, "file,http,https");
  // Redirects never lead to a file, and from https they lead only to https.
  curl_easy_setopt(transfer, CURLOPT_REDIR_PROTOCOLS_STR, isSecure ? "https" : "http,https");
  curl_easy_setopt(transfer, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(transfer, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl_easy_setopt(transfer, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(transfer, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(transfer, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
  curl_easy_setopt(transfer, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.timeout.count()));
  // Timeouts must not rely on signals, as this runs on a background thread.
  curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(transfer, CURLOPT_QUICK_EXIT, 1L);  // Quitting does not wait for a slow name server.
  curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, &Body::Append);
  curl_easy_setopt(transfer, CURLOPT_WRITEDATA, &body);

  const CURLcode code = Perform(transfer, stop);
  long status = 0;  // It stays 0 for a file.
  curl_off_t retryAfter = 0;
  curl_easy_getinfo(transfer, CURLINFO_RESPONSE_CODE, &status);
  curl_easy_getinfo(transfer, CURLINFO_RETRY_AFTER, &retryAfter);
  result.isThrottled = status == kTooManyRequests;
  result.retryAfter = std::chrono::seconds(retryAfter);
  // Append is what causes a write error here, and it does so only at the limit.
  if (code == CURLE_WRITE_ERROR) {
    result.error = fmt::format("the answer is larger than {} bytes", limits.maxBytes);
  } else if (code != CURLE_OK) {
    result.error = curl_easy_strerror(code);
  } else if (status != 0 && status != kOk) {
    result.error = fmt::format("the server answered {}", status);
  }
  return result;
}

}  // namespace coloring
