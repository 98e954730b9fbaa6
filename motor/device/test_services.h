#pragma once
// The device services in their test form, for the automation mode and tests: secrets in memory,
// addresses meant for outside only listed, positions only as injected, the fake recorder and the
// scripted photo picker. Push keeps its local channel; injected notifications come on top.
//
// The automation driver also gets these verbs (answers as the driver gives them):
//   openedUrls {clear?: bool}                          -> {urls: [...]}
//   canOpen    {answer: bool|null, url?: text}         a scripted can-open answer (per address
//                                                        when url is given; null drops the general one)
//   push       {title, body, data?: object, local?: bool} -> {event: the event as delivered}
//   location   {latitude, longitude, accuracy?} | {error: text} -> {listeners: n}
//   pickPhoto  {path: text} | {cancel: true}           queues the picker's next answer
//   device     {}                                      -> {platform, deviceId, keepAwake, statusBar,
//                                                          analytics, pushToken (null before registration)}
namespace motor::device {

void useTestServices();
// Forgets what the test forms recorded and queued.
void clearTestServices();

// Registers the verbs above with the automation driver; done once, on first use of the device
// services, and harmless again.
void registerServiceVerbs();

}  // namespace motor::device
