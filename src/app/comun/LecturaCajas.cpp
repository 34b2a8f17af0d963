/*
 * Checks the text of one-line boxes before a calculation uses it and turns an accepted text into a
 * number. CajasLegibles goes through the boxes in order and stops at the first bad one, asking
 * EtiquetaDeCaja for the name its message shows. That name comes from the labels placed around the
 * box, compared in window coordinates. ValorCaja makes no check of its own, so CajasLegibles must
 * have accepted the box before; LeerCaja runs the two in that order.
 */
#include "app/comun/LecturaCajas.h"

#include <QLabel>
#include <string>

#include "app/comun/TextoQt.h"
#include "core/grid/TextoNumero.h"
#include "app/plataforma/Mensajes.h"

namespace pluvi {

namespace {

QString LimpiarEtiqueta(QString t) {
  t.remove(QLatin1Char('&'));
  // Spaces are squeezed before the loop so that the mark is the last character: "Ca&udal := "
  // becomes "Caudal :=", then "Caudal :", then "Caudal".
  t = t.simplified();
  while (t.endsWith(QLatin1Char(':')) || t.endsWith(QLatin1Char('='))) t = t.chopped(1).trimmed();
  return t;
}

// The caption nearest the box: on its row to its left, else right above it.
QString EtiquetaVecina(const QLineEdit* caja) {
  QWidget* ventana = caja->window();
  const QRect r(caja->mapTo(ventana, QPoint(0, 0)), caja->size());
  const QLabel* izquierda = nullptr;
  const QLabel* arriba = nullptr;
  int mejorIzq = 0, mejorArriba = 0;
  for (const QLabel* l : ventana->findChildren<QLabel*>()) {
    if (!l->isVisibleTo(ventana) || LimpiarEtiqueta(l->text()).isEmpty() || !l->pixmap().isNull()) continue;
    // The cut mark inside another box is no caption.
    if (qobject_cast<const QLineEdit*>(l->parentWidget())) continue;
    const QRect e(l->mapTo(ventana, QPoint(0, 0)), l->size());
    const int centro = e.center().y();
    if (centro >= r.top() - 4 && centro <= r.bottom() + 4 && e.right() <= r.left() + 4) {
      // Of two captions on the row ending at x 80 and 150, the one at 150 wins; on a tie the first
      // found stays.
      if (!izquierda || e.right() > mejorIzq) {
        izquierda = l;
        mejorIzq = e.right();
      }
    } else if (e.bottom() <= r.top() + 4 && r.top() - e.bottom() <= 3 * r.height() && e.left() < r.right() &&
               e.right() > r.left()) {
      if (!arriba || e.bottom() > mejorArriba) {
        arriba = l;
        mejorArriba = e.bottom();
      }
    }
  }
  if (izquierda) return LimpiarEtiqueta(izquierda->text());
  if (arriba) return LimpiarEtiqueta(arriba->text());
  return {};
}

}  // namespace

QString EtiquetaDeCaja(const QLineEdit* caja) {
  const QString vecina = EtiquetaVecina(caja);
  return vecina.isEmpty() ? caja->objectName() : vecina;
}

bool CajasLegibles(std::initializer_list<QLineEdit*> cajas) {
  for (QLineEdit* c : cajas) {
    if (!c) continue;
    const std::string texto = S(c->text());
    // A blank box passes without a message, as a null pointer does above.
    if (texto.find_first_not_of(" \t\r\n") == std::string::npos) continue;
    const bool completo = EsNumeroCompleto(texto);
    if (completo && LeerNumero(texto)) continue;
    // Not one number, or one past the range of a double (which reads as no value).
    MostrarMensaje(EtiquetaDeCaja(c) + QStringLiteral(": ") +
                       Q(std::string(completo ? kMensajeFueraDeRango : kMensajeNoNumero)),
                   QStringLiteral("Pluvinora"), QMessageBox::Information);
    c->setFocus(Qt::OtherFocusReason);
    c->selectAll();
    return false;
  }
  return true;
}

double ValorCaja(const QLineEdit* caja) { return caja ? ValorCelda(S(caja->text())) : 0.0; }

std::optional<double> LeerCaja(QLineEdit* caja) {
  if (!CajasLegibles({caja})) return std::nullopt;
  return ValorCaja(caja);
}

}  // namespace pluvi
