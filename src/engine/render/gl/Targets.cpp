/*
 * Creates two off-screen framebuffers and switches between them: ShadowTarget receives depth as
 * seen from the sun, WorldTarget the colour and depth of the scene, and End hands that colour on
 * as a texture. The shadow map comes first in a frame, as its Begin turns depth writes back on,
 * without which neither depth buffer would be cleared.
 */
#include "engine/render/gl/Targets.h"

#include "engine/render/frame/Sun.h"
#include "engine/render/gl/Programs.h"

#include <GLES3/gl3.h>

namespace Engine::Gl {
namespace {

void Allocate(unsigned texture, GLenum format, IVec2 size) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

} // namespace

ShadowTarget::ShadowTarget() {
    // Allocate binds to the active unit, so the map ends up on ShadowMapUnit. Switching back
    // afterwards sends later glBindTexture calls to PictureUnit.
    glActiveTexture(GL_TEXTURE0 + ShadowMapUnit);
    Allocate(depth.Name(), GL_DEPTH_COMPONENT16, {Sun::ShadowMapWidth, Sun::ShadowMapHeight});
    // sampler2DShadow needs this mode: a look-up then returns the result of a comparison, not the
    // depth.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glActiveTexture(GL_TEXTURE0 + PictureUnit);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth.Name(), 0);
}

void ShadowTarget::Begin() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glViewport(0, 0, Sun::ShadowMapWidth, Sun::ShadowMapHeight);
    // The border stays empty, which leaves all that lies beyond the map in the sun.
    glEnable(GL_SCISSOR_TEST);
    // Set after the clear, which the scissor box would otherwise keep off the border.
    glScissor(1, 1, Sun::ShadowMapWidth - 2, Sun::ShadowMapHeight - 2);
}

WorldTarget::WorldTarget(IVec2 pixels) : size(pixels) {
    Allocate(color.Name(), GL_RGBA8, size);
    glBindRenderbuffer(GL_RENDERBUFFER, depth.Name());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color.Name(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth.Name());
}

void WorldTarget::Begin(const Color& background) const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    // glClear obeys the scissor box, and ShadowTarget::Begin leaves its own switched on.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, size.x, size.y);
    glClearColor(background.r, background.g, background.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void WorldTarget::End() const {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glBindTexture(GL_TEXTURE_2D, color.Name());
}

} // namespace Engine::Gl
