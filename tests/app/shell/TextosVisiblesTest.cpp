// What the user reads: Qt's own dialogs in Spanish, the report documents in a
// fixed-pitch font, the help without access-key marks.
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTextDocument>
#include <gtest/gtest.h>

#include "Ayudantes.h"
#include "app/plataforma/Traducciones.h"
#include "app/shell/Ayuda.h"
#include "app/shell/frmDocumento.h"

using namespace pluvi;

namespace {

QString SinAcceso(QString t) { return t.remove(QLatin1Char('&')); }

}  // namespace

TEST(TextosVisibles, QtDialogsSpeakSpanish) {
  ASSERT_TRUE(CargarTraduccionesQt());
  EXPECT_TRUE(CargarTraduccionesQt());  // once is enough; a second call changes nothing
  QMessageBox caja(QMessageBox::Question, "Pluvinora", "¿Reemplazar?",
                   QMessageBox::Yes | QMessageBox::No | QMessageBox::Ok | QMessageBox::Cancel);
  EXPECT_EQ(SinAcceso(caja.button(QMessageBox::Cancel)->text()), "Cancelar");
  EXPECT_EQ(SinAcceso(caja.button(QMessageBox::Ok)->text()), "Aceptar");
  EXPECT_EQ(SinAcceso(caja.button(QMessageBox::Yes)->text()), QString::fromUtf8("Sí"));
  EXPECT_EQ(SinAcceso(caja.button(QMessageBox::No)->text()), "No");

  // The file dialog the save and open buttons show.
  QFileDialog dialogo(nullptr, "Guardar");
  dialogo.setOption(QFileDialog::DontUseNativeDialog);
  dialogo.setAcceptMode(QFileDialog::AcceptSave);
  auto* botones = dialogo.findChild<QDialogButtonBox*>();
  ASSERT_NE(botones, nullptr);
  ASSERT_NE(botones->button(QDialogButtonBox::Cancel), nullptr);
  EXPECT_EQ(SinAcceso(botones->button(QDialogButtonBox::Cancel)->text()), "Cancelar");
}

TEST(TextosVisibles, ReportsUseAFixedPitchFont) {
  frmDocumento d;
  const QFont f = d.rtfText()->document()->defaultFont();
  EXPECT_EQ(f.family(), "DejaVu Sans Mono");
  // The font the system gives for it is fixed-pitch: columns line up.
  const QFontMetrics fm(f);
  EXPECT_EQ(fm.horizontalAdvance(QStringLiteral("iiiiiiiiii")), fm.horizontalAdvance(QStringLiteral("MMMMMMMMMM")));
  EXPECT_EQ(fm.horizontalAdvance(QStringLiteral("1.5")), fm.horizontalAdvance(QStringLiteral("W0W")));
}

TEST(TextosVisibles, TheHelpShowsCaptionsWithoutAccessKeyMarks) {
  pruebas::RegistroMensajes mensajes;
  auto* ayuda = qobject_cast<QTextBrowser*>(MostrarAyuda());
  ASSERT_NE(ayuda, nullptr) << mensajes.Textos().join("|").toStdString();
  const QString texto = ayuda->toPlainText();
  EXPECT_TRUE(texto.contains(QStringLiteral("Accesar")));
  EXPECT_FALSE(texto.contains(QRegularExpression(QStringLiteral("&\\w")))) << texto.toStdString();
  ayuda->close();
}
